#pragma once
// Writing the current frame to a PNG file (stb_image_write).

#include <filesystem>
#include <string>

namespace engine::desktop {

// Reads the bound framebuffer (the frame just drawn, before it is shown) and writes
// it as an RGB PNG, top row first. Returns an empty string, or the reason it failed.
std::string writeFramebufferPng(const std::filesystem::path& file, int width, int height);

// A file name for an F12 screenshot in `directory` that does not exist yet:
// "screenshot-YYYYMMDD-HHMMSS.png", with "-2", "-3", ... when taken in the same second.
std::filesystem::path nextScreenshotPath(const std::filesystem::path& directory);

}  // namespace engine::desktop
