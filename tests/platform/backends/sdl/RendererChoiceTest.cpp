/*
 * Pins down how a renderer is judged from its names and its timing. One check tells software
 * drawing from accelerated by SDL's renderer name together with the OpenGL one, another says which
 * SDL names are OpenGL at all, and the last compares two measured times.
 */
#include "platform/backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

// Names as SDL and Mesa report them on machines with and without a graphics card.
TEST(RendererChoiceTest, ASoftwareOpenGlIsNoAcceleration) {
    struct Case {
        const char* sdl;
        const char* gl;
        bool software;
    };
    // SDL's name alone can't settle the OpenGL rows, as "opengl" appears with both answers. Nor
    // can the word LLVM: the Radeon row contains it and still counts as accelerated.
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengl", "softpipe", true},
        {"opengl", "Mesa X11 swrast", true},
        {"opengl", "Software Rasterizer", true},
        {"software", "", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"opengles2", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
        {"direct3d11", "", false},
        {"metal", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::IsSoftware(c.sdl, c.gl), c.software) << c.sdl << " / " << c.gl;
}

TEST(RendererChoiceTest, OnlyOpenGlRenderersAreAskedForTheirName) {
    EXPECT_TRUE(RendererChoice::IsOpenGl("opengl"));
    EXPECT_TRUE(RendererChoice::IsOpenGl("opengles2"));
    EXPECT_FALSE(RendererChoice::IsOpenGl("software"));
    EXPECT_FALSE(RendererChoice::IsOpenGl("direct3d"));
}

// The accelerated time comes first, the software time second. A tie keeps the accelerated one.
TEST(RendererChoiceTest, TheProbeKeepsTheAcceleratedRendererUnlessItIsSlower) {
    EXPECT_TRUE(RendererChoice::SoftwareWins(0.004, 0.003));
    EXPECT_FALSE(RendererChoice::SoftwareWins(0.003, 0.004));
    EXPECT_FALSE(RendererChoice::SoftwareWins(0.003, 0.003));
}

}  // namespace
