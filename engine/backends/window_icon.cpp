/*
 * Turns the running executable's own path into a list of icon files that exist, and separately
 * decodes such a list and hands every picture that loads to GLFW in one call. Files that fail to
 * decode don't stop the others; their paths are gathered into one warning text.
 */
#include "engine/backends/window_icon.h"

#include <GLFW/glfw3.h>
#include <stb_image.h>

#include <memory>
#include <system_error>

namespace engine::desktop {

namespace fs = std::filesystem;

std::vector<fs::path> defaultWindowIcons() {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path exe = fs::weakly_canonical("/proc/self/exe", ec);
    if (ec || exe.empty()) return files;
    // The first parent_path() drops the file name and the second its folder, so /opt/game/bin/app
    // leads to /opt/game/share/icons/hicolor.
    const fs::path hicolor = exe.parent_path().parent_path() / "share" / "icons" / "hicolor";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        fs::path file = hicolor / square / "apps" / "org.boomtown.Boomtown.png";
        if (fs::is_regular_file(file, ec)) files.push_back(std::move(file));
    }
    return files;
}

std::string setWindowIcon(GLFWwindow* window, const std::vector<fs::path>& files) {
#ifdef __EMSCRIPTEN__
    (void)window;
    (void)files;
    return {};  // a page has its own icon
#else
    using Pixels = std::unique_ptr<unsigned char, decltype(&stbi_image_free)>;
    // These own the decoded memory that `images` merely points into, so they must outlive the GLFW
    // call below, which copies the pixels.
    std::vector<Pixels> pixels;
    std::vector<GLFWimage> images;
    std::string unreadable;
    for (const fs::path& file : files) {
        int width = 0, height = 0, channels = 0;
        // The final 4 forces RGBA, the layout GLFWimage needs, whatever the file holds.
        Pixels data(stbi_load(file.string().c_str(), &width, &height, &channels, 4),
                    &stbi_image_free);
        if (!data) {
            unreadable += (unreadable.empty() ? "" : ", ") + file.string();
            continue;
        }
        images.push_back(GLFWimage{width, height, data.get()});
        pixels.push_back(std::move(data));
    }
    // A count of zero would make GLFW restore the default icon, so the call is skipped.
    if (!images.empty()) glfwSetWindowIcon(window, static_cast<int>(images.size()), images.data());
    if (unreadable.empty()) return {};
    return "Cannot read the window icon picture(s) " + unreadable + ".";
#endif
}

}  // namespace engine::desktop
