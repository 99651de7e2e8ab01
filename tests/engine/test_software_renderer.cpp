// Which renderer names count as drawing without a GPU (the quality setting's Auto picks
// Low for them): Mesa's rasterizers, and SwiftShader behind a browser's WebGL.

#include <gtest/gtest.h>

#include "engine/render/render_world.h"

namespace {

TEST(SoftwareRenderer, IsToldByTheRendererName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
         "driver)",
         true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"WebKit WebGL", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::isSoftwareRenderer(c.name), c.software) << c.name;
}

}  // namespace
