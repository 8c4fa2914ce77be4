// The cache file: a header (magic, format, content version, entry count), then per entry its
// kind, key, shape and payload, each payload followed by its 64-bit FNV-1a checksum. Written to
// a scratch file and renamed over the old one, so a launch beside another never reads half a file.
#include "content/ArtCache.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

namespace Content::ArtCache {
namespace {
constexpr char Magic[8] = {'S', 'K', 'Y', 'A', 'R', 'T', '0', '1'};
enum Kind : std::uint32_t { PictureKind = 1, SoundKind = 2 };

struct Entry {
    Kind kind = PictureKind;
    Engine::Image picture;
    Engine::AudioClip sound;
};

struct State {
    bool open = false;
    bool changed = false;
    std::string folder;
    std::string file;
    std::map<std::string, Entry> loaded;  // from the file
    std::map<std::string, Entry> made;    // this launch, what End writes
};
State& Current() {
    static State state;
    return state;
}

// FNV-1a over 64-bit words, then the tail bytes: megabytes of pixels are checked at every
// launch, so eight bytes a step.
std::uint64_t Checksum(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h ^ size;
}

class Reader {
  public:
    explicit Reader(const std::vector<std::uint8_t>& data) : data(data) {}
    bool Bytes(void* out, std::size_t size) {
        if (size > data.size() - at) return false;
        std::memcpy(out, data.data() + at, size);
        at += size;
        return true;
    }
    template <typename T>
    bool Value(T& out) {
        return Bytes(&out, sizeof(T));
    }
    // A payload of `size` bytes and its checksum.
    bool Payload(void* out, std::size_t size) {
        if (size > data.size() - at) return false;
        const std::uint64_t sum = Checksum(data.data() + at, size);
        std::uint64_t stored = 0;
        return Bytes(out, size) && Value(stored) && stored == sum;
    }
    bool AtEnd() const { return at == data.size(); }

  private:
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

constexpr std::uint32_t MaxKey = 4096;
constexpr std::uint64_t MaxPayload = 64ull << 20;

// Every entry or nothing: one bad byte and the file is not used at all.
bool Parse(const std::vector<std::uint8_t>& data, std::map<std::string, Entry>& out) {
    Reader r(data);
    char magic[8];
    std::uint32_t version = 0, count = 0;
    if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, Magic, sizeof magic) != 0) return false;
    if (!r.Value(version) || version != ContentVersion || !r.Value(count)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t kind = 0, keyLength = 0;
        if (!r.Value(kind) || !r.Value(keyLength) || keyLength > MaxKey) return false;
        std::string key(keyLength, '\0');
        if (!r.Payload(key.data(), keyLength)) return false;
        Entry e;
        if (kind == PictureKind) {
            std::int32_t w = 0, h = 0;
            if (!r.Value(w) || !r.Value(h) || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
            e.kind = PictureKind;
            e.picture.Resize(w, h);
            if (!r.Payload(e.picture.pixels.data(), e.picture.pixels.size())) return false;
        } else if (kind == SoundKind) {
            std::int32_t rate = 0, channels = 0;
            std::uint64_t samples = 0;
            if (!r.Value(rate) || !r.Value(channels) || !r.Value(samples)) return false;
            if (rate <= 0 || channels <= 0 || channels > 8 || samples * sizeof(float) > MaxPayload)
                return false;
            std::uint32_t nameLength = 0;
            if (!r.Value(nameLength) || nameLength > MaxKey) return false;
            e.sound.name.resize(nameLength);
            if (!r.Payload(e.sound.name.data(), nameLength)) return false;
            e.kind = SoundKind;
            e.sound.sampleRate = rate;
            e.sound.channels = channels;
            e.sound.samples.resize(static_cast<std::size_t>(samples));
            if (!r.Payload(e.sound.samples.data(), e.sound.samples.size() * sizeof(float))) return false;
        } else {
            return false;
        }
        out[key] = std::move(e);
    }
    return r.AtEnd();
}

// Grown and copied into rather than inserted: GCC 12's optimiser reads an overflow into a
// range insert of a few bytes at the end of a vector.
void Put(std::vector<std::uint8_t>& out, const void* bytes, std::size_t size) {
    if (size == 0) return;
    const std::size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, bytes, size);
}
template <typename T>
void PutValue(std::vector<std::uint8_t>& out, const T& value) {
    Put(out, &value, sizeof(T));
}
void PutPayload(std::vector<std::uint8_t>& out, const void* bytes, std::size_t size) {
    Put(out, bytes, size);
    PutValue(out, Checksum(static_cast<const std::uint8_t*>(bytes), size));
}

std::vector<std::uint8_t> Serialise(const std::map<std::string, Entry>& entries) {
    std::vector<std::uint8_t> out;
    Put(out, Magic, sizeof Magic);
    PutValue(out, ContentVersion);
    PutValue(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, e] : entries) {
        PutValue(out, static_cast<std::uint32_t>(e.kind));
        PutValue(out, static_cast<std::uint32_t>(key.size()));
        PutPayload(out, key.data(), key.size());
        if (e.kind == PictureKind) {
            PutValue(out, static_cast<std::int32_t>(e.picture.width));
            PutValue(out, static_cast<std::int32_t>(e.picture.height));
            PutPayload(out, e.picture.pixels.data(), e.picture.pixels.size());
        } else {
            PutValue(out, static_cast<std::int32_t>(e.sound.sampleRate));
            PutValue(out, static_cast<std::int32_t>(e.sound.channels));
            PutValue(out, static_cast<std::uint64_t>(e.sound.samples.size()));
            PutValue(out, static_cast<std::uint32_t>(e.sound.name.size()));
            PutPayload(out, e.sound.name.data(), e.sound.name.size());
            PutPayload(out, e.sound.samples.data(), e.sound.samples.size() * sizeof(float));
        }
    }
    return out;
}
}  // namespace

std::string PathIn(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

void Begin(const std::string& folder, const std::string& file) {
    State& s = Current();
    s = State{};
    s.open = true;
    s.folder = folder;
    s.file = file;
    if (folder.empty()) return;
    std::ifstream in(PathIn(folder, file), std::ios::binary | std::ios::ate);
    if (!in) return;
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<std::uint64_t>(size) > 4 * MaxPayload) return;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return;
    if (!Parse(data, s.loaded)) s.loaded.clear();
}

Engine::Image Picture(const std::string& key, const std::function<Engine::Image()>& make) {
    State& s = Current();
    if (!s.open) return make();
    auto it = s.loaded.find(key);
    if (it != s.loaded.end() && it->second.kind == PictureKind) {
        Entry& e = s.made[key] = std::move(it->second);
        s.loaded.erase(it);
        return e.picture;
    }
    Entry& e = s.made[key];
    e.kind = PictureKind;
    e.picture = make();
    s.changed = true;
    return e.picture;
}

Engine::AudioClip Sound(const std::string& key, const std::function<Engine::AudioClip()>& make) {
    State& s = Current();
    if (!s.open) return make();
    auto it = s.loaded.find(key);
    if (it != s.loaded.end() && it->second.kind == SoundKind) {
        Entry& e = s.made[key] = std::move(it->second);
        s.loaded.erase(it);
        return e.sound;
    }
    Entry& e = s.made[key];
    e.kind = SoundKind;
    e.sound = make();
    s.changed = true;
    return e.sound;
}

void End() {
    State& s = Current();
    // A file holding entries nobody asked for (art that moved to the other file, or that is no
    // longer made) is written again without them, so it is not read in vain at every launch.
    if (s.open && (s.changed || !s.loaded.empty()) && !s.folder.empty()) {
        const std::vector<std::uint8_t> data = Serialise(s.made);
        const std::string path = PathIn(s.folder, s.file);
        const std::string scratch = path + "." + std::to_string(getpid()) + ".tmp";
        bool written = false;
        {
            std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            written = static_cast<bool>(out);
        }
        std::error_code ec;
        if (written) std::filesystem::rename(scratch, path, ec);
        if (!written || ec) std::filesystem::remove(scratch, ec);
    }
    s = State{};
}
}  // namespace Content::ArtCache
