// The generated art and sound kept between launches: painting every texture and rendering
// every sound at each start is most of the start-up. One file in the cache folder holds what
// was made, each entry under a key naming what made it (the painter and its inputs), the whole
// under the content version below; a file of another version, or one that is cut short or
// whose bytes do not match their checksums, is not trusted: everything is made afresh and the
// file written again. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"

namespace Content::ArtCache {
// Raised whenever a painter or a sound changes what it makes for the same key.
inline constexpr std::uint32_t ContentVersion = 2;  // 2: the heart icon is drawn from true distances

// The file of the art the first screen shows, and that of the art made after its first frame
// (music, store pictures): each stands or falls alone, so the first screen reads only its own.
inline constexpr const char* FirstFile = "art.cache";
inline constexpr const char* LaterFile = "art.later.cache";

// Opens a cache for the art made until End, kept in `file` of `folder`; `folder` empty makes
// everything afresh and keeps nothing. One cache is open at a time.
void Begin(const std::string& folder, const std::string& file = FirstFile);
// The kept picture or sound under `key`, else the one `make` makes now (and keeps at End).
Engine::Image Picture(const std::string& key, const std::function<Engine::Image()>& make);
Engine::AudioClip Sound(const std::string& key, const std::function<Engine::AudioClip()>& make);
// Writes the file again when something was made afresh; the entries of this launch only.
void End();

// The cache file in `folder`.
std::string PathIn(const std::string& folder, const std::string& file = FirstFile);
}  // namespace Content::ArtCache
