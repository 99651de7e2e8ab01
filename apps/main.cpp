/*
 * Passes the arguments after the program name to runBoomtown and returns its result as the exit
 * code.
 */
#include <string>
#include <vector>

#include "apps/app/boomtown_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return boomtown::runBoomtown(arguments);
}
