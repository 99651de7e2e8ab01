/*
 * Turns the pixels of the bound framebuffer into a PNG on disk and picks unused names for such
 * files. The two functions share no state: a caller asks for a path, then writes to it while the
 * frame is still readable. Failures come back as text rather than as exceptions from the GL or PNG
 * calls.
 */
#include "engine/backends/screenshot.h"

#include <stb_image_write.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "engine/backends/gl_api.h"

namespace engine::desktop {

std::string writeFramebufferPng(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return "the window has no size";
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<unsigned char> rgba(w * h * 4);
    // Errors left by earlier drawing are not this read's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    // Rows are packed without padding, matching the w * h * 4 buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return "the frame could not be read back";
    // OpenGL's rows run bottom to top; PNG's top to bottom.
    std::vector<unsigned char> rgb(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // With h = 3, output row 0 is read from source row 2. Alpha is dropped on the way.
        const unsigned char* src = &rgba[(h - 1 - y) * w * 4];
        unsigned char* dst = &rgb[y * w * 3];
        for (std::size_t x = 0; x < w; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    std::error_code ec;
    // A failure here is not reported by itself; the write below then fails and supplies the
    // message.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
        return "cannot write " + file.string();
    }
    return {};
}

std::filesystem::path nextScreenshotPath(const std::filesystem::path& directory) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string("screenshot-") + stamp;
    std::filesystem::path candidate = directory / (base + ".png");
    std::error_code ec;
    // Numbering starts at 2 because the plain name counts as the first. Nothing is created here,
    // so asking twice before writing gives the same path. An error while checking ends the search.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = directory / (base + "-" + std::to_string(n) + ".png");
    }
    return candidate;
}

}  // namespace engine::desktop
