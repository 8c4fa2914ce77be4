// The GL renderer's shader sources, written to the GLES 3.0 subset: a phone port swaps only
// the version line (GlShaderSource::Header). The one desktop extra, the fog clip distance,
// sits behind GL_ES.
#pragma once
#include <string>

namespace Engine::GlShaderSource {
// "#version 330 core" on the desktop.
const char* Header();
std::string MeshVertex();
std::string DynamicVertex();
std::string WorldFragment();  // meshes, sprites, trails and particles: texture * colour, emission, fog
std::string SkyVertex();
std::string SkyFragment();
std::string UiVertex();
std::string UiFragment();
std::string FullscreenVertex();
std::string CopyFragment();
std::string GrayscaleFragment();
std::string BlurFragment();
std::string BloomBrightFragment();
std::string BloomBlurFragment();
std::string BloomCombineFragment();
}  // namespace Engine::GlShaderSource
