#pragma once
// Which SDL renderer draws the window. The accelerated one is worth having only on a
// real graphics card: on a machine without one it is Mesa's software OpenGL, which
// draws the same frames with several cores and many threads where SDL's own software
// renderer needs a few percent of one. So it is dropped when its names show a
// software rasteriser, or when it loses to the software renderer on a short probe.
#include <algorithm>
#include <cctype>
#include <string>

enum class RendererWish {
    Automatic,    // the faster of the two, as below
    Accelerated,  // the accelerated renderer whatever it is (software where there is none)
    Software,     // SDL's software renderer
};

class RendererChoice {
public:
    // GL_RENDERER strings of software OpenGL implementations, as Mesa words them.
    static constexpr const char* kSoftwareGl[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};

    // Whether the accelerated renderer is really drawing on the processor:
    // `sdlName` is SDL's name for it, `glRenderer` OpenGL's GL_RENDERER ("" if not OpenGL).
    static bool IsSoftware(const std::string& sdlName, const std::string& glRenderer) {
        if (Lower(sdlName) == "software") return true;
        const std::string gl = Lower(glRenderer);
        return std::any_of(std::begin(kSoftwareGl), std::end(kSoftwareGl),
                           [&gl](const char* name) { return gl.find(name) != std::string::npos; });
    }

    // Whether SDL's name is of an OpenGL renderer, whose GL_RENDERER can be read.
    static bool IsOpenGl(const std::string& sdlName) { return Lower(sdlName).rfind("opengl", 0) == 0; }

    // The probe's verdict from the seconds each renderer took for the same frames;
    // a tie keeps the accelerated one.
    static bool SoftwareWins(double acceleratedSeconds, double softwareSeconds) {
        return softwareSeconds < acceleratedSeconds;
    }

private:
    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
};
