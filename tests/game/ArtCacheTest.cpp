/*
 * Checks the on-disk art cache by playing whole launches against a temporary folder and counting
 * how often the art has to be made. A launch is Begin with a folder, then requests by key that
 * each bring a function to make the art, then End. A count of zero means the art came from the
 * file, and a count of one means it was made anew. The tests repeat a launch, spoil the file
 * between launches or stop asking for an entry, and then read the counts and the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/ArtCache.h"

namespace {
namespace fs = std::filesystem;
using Content::ArtCache::Picture;
using Content::ArtCache::Sound;

// The counters belong to a single launch and start at zero, so they tell what that launch made,
// not what was made in total.
struct Launch {
    int painted = 0, rendered = 0;
    Engine::Image picture;
    Engine::AudioClip sound;
};

// One start-up's worth of art: a picture and a sound, each counted when it is made.
Launch Start(const std::string& folder) {
    // The functions below count into this local by reference, so they must not be called once
    // Start has returned.
    Launch l;
    Content::ArtCache::Begin(folder);
    l.picture = Picture("PaintTest/3", [&l] {
        ++l.painted;
        Engine::Image img;
        img.Resize(3, 2);
        // At four bytes a pixel the 3 by 2 picture has 24 bytes, running 0, 7, 14 up to 161. No
        // two are equal, so shifted or swapped bytes would be noticed.
        for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7);
        return img;
    });
    l.sound = Sound("Effect/test@22050", [&l] {
        ++l.rendered;
        Engine::AudioClip clip;
        clip.name = "test";
        clip.sampleRate = 22050;
        // These values are exact in binary floating point, so the samples can be compared for
        // equality after the round trip.
        clip.samples = {0.5f, -0.25f, 1.0f};
        return clip;
    });
    Content::ArtCache::End();
    return l;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Truncating matters for the shortened cases: without it the old tail would stay behind the new
// bytes.
void Write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ArtCacheTest : public ::testing::Test {
  protected:
    // The process number keeps test runs going on at the same time out of each other's folder.
    // This member must stay above the file path, which is built from it.
    std::string folder =
        (fs::temp_directory_path() / ("skyroll_artcache_" + std::to_string(getpid()))).string();
    std::string file = Content::ArtCache::PathIn(folder);
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(ArtCacheTest, AKeptLaunchMakesNothingAndGivesBackTheSameArt) {
    const Launch first = Start(folder);
    EXPECT_EQ(first.painted, 1);
    EXPECT_EQ(first.rendered, 1);
    ASSERT_TRUE(fs::exists(file));
    const auto written = fs::last_write_time(file);

    const Launch second = Start(folder);
    EXPECT_EQ(second.painted, 0);
    EXPECT_EQ(second.rendered, 0);
    EXPECT_EQ(second.picture.width, 3);
    EXPECT_EQ(second.picture.pixels, first.picture.pixels);
    EXPECT_EQ(second.sound.name, "test");
    EXPECT_EQ(second.sound.sampleRate, 22050);
    EXPECT_EQ(second.sound.samples, first.sound.samples);
    EXPECT_EQ(fs::last_write_time(file), written);  // nothing new: not written again

    // Without a folder nothing is kept and everything is made.
    const Launch nowhere = Start("");
    // One picture and one sound were made, though the earlier folder still holds a good file.
    EXPECT_EQ(nowhere.painted + nowhere.rendered, 2);
}

TEST_F(ArtCacheTest, ADamagedOrStaleFileIsNotTrustedAndIsWrittenAfresh) {
    struct Case {
        const char* what;
        // Changes the bytes of a valid file in memory; the test then writes them back in its
        // place.
        std::function<void(std::vector<char>&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a pixel changed", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x40; }},
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() - 5); }},
        {"bytes after the end", [](std::vector<char>& b) { b.push_back('x'); }},
        {"another content version", [](std::vector<char>& b) { b[8] ^= 0x01; }},
        {"not a cache at all", [](std::vector<char>& b) { b.assign(64, 'z'); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a file made afresh, so damage from one case cannot carry over to
        // the next.
        fs::remove(file);
        const Launch made = Start(folder);
        std::vector<char> bytes = Read(file);
        c.spoil(bytes);
        Write(file, bytes);

        const Launch rebuilt = Start(folder);
        // Both counts must be 1 even where a single byte was changed: damage anywhere rejects the
        // whole file, not just the entry it falls in.
        EXPECT_EQ(rebuilt.painted, 1);
        EXPECT_EQ(rebuilt.rendered, 1);
        EXPECT_EQ(rebuilt.picture.pixels, made.picture.pixels);
        const Launch after = Start(folder);  // the file written afresh is trusted again
        EXPECT_EQ(after.painted + after.rendered, 0);
    }
}

// Art that moved to the other file (or is no longer made) leaves its old file at the next
// launch, so the first screen does not read it in vain; the other file keeps its own apart.
TEST_F(ArtCacheTest, EntriesNobodyAsksForAreDroppedAndEachFileKeepsItsOwn) {
    Start(folder);
    // The size with both the picture and the sound in the file, to compare with once the sound has
    // been dropped.
    const auto full = fs::file_size(file);
    int painted = 0;
    auto paint = [&painted] {
        ++painted;
        Engine::Image img;
        img.Resize(2, 2);
        return img;
    };
    // The first launch finds the kept picture, leaves out the sound and makes the later picture.
    // The second finds both pictures in their files, so the function runs once in all.
    for (int launch = 0; launch < 2; ++launch) {
        Content::ArtCache::Begin(folder);
        Picture("PaintTest/3", paint);  // the sound is no longer asked for
        Content::ArtCache::End();
        // The first file must be closed by End before the other one is begun.
        Content::ArtCache::Begin(folder, Content::ArtCache::LaterFile);
        Picture("PaintLater", paint);
        Content::ArtCache::End();
    }
    EXPECT_EQ(painted, 1) << "each picture is made once, the later one into its own file";
    EXPECT_LT(fs::file_size(file), full);
    EXPECT_TRUE(fs::exists(Content::ArtCache::PathIn(folder, Content::ArtCache::LaterFile)));
    EXPECT_EQ(Start(folder).rendered, 1) << "the dropped sound is made afresh when asked again";
}
}  // namespace
