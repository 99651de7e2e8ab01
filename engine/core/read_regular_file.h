#pragma once
// Reading a whole file that must be a regular one, with bounded memory.
//
//   RegularFileRead read = readRegularFile(path, 4 * 1024 * 1024);
//   if (!read.ok()) return "the script " + read.problemText();  // "the script is a folder, ..."
//   use(read.text);
//
// The file is opened without blocking, so that a FIFO cannot hold the caller, and is
// checked on the open descriptor (no race with a file swapped in between): a folder, a
// FIFO, a device such as /dev/zero or a socket is refused, never read. A file over
// `maxBytes` is refused by its size and, should it grow while being read, as soon as
// more than `maxBytes` have come, so reading costs at most that much memory. Nothing
// throws: the caller words the refusal inside its own message with problemText().

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace engine {

struct RegularFileRead {
    enum class Problem {
        None,        // `text` holds the whole file
        CannotOpen,  // open() failed; `errorNumber` says why (ENOENT, EACCES, ...)
        Folder,      // a folder, not a file
        NotRegular,  // a FIFO, a device, a socket
        TooLarge,    // more than `maxBytes` bytes
        CannotRead,  // read() failed; `errorNumber` says why
    };
    Problem problem = Problem::None;
    int errorNumber = 0;       // errno of CannotOpen and CannotRead
    std::size_t maxBytes = 0;  // the bound the file was read with
    std::string text;          // the file's bytes when ok()

    bool ok() const { return problem == Problem::None; }
    // Whether the file could not be opened for lack of permission: it exists all the same.
    bool denied() const;
    // The refusal as the end of a sentence whose subject names the file: "is a folder,
    // not a file", "is not a regular file", "is larger than N bytes", "cannot be read
    // (No such file or directory)"; empty when ok().
    std::string problemText() const;
};

RegularFileRead readRegularFile(const std::filesystem::path& file,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace engine
