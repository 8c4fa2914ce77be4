// Text resources from the assets folder, refusing paths that leave it, and the typed registry.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// Builds an assets folder inside a temporary root and puts secret.json next to it, outside the
// assets. An escaping path therefore has a real file to hit, and an empty result means it was
// refused rather than simply not found.
class AssetsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skyroll-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        assets = root / "assets";
        Write(assets / "Json" / "structure.store.json", "{\"a\":1}");
        Write(assets / "Text" / "notes", "bare");
        // This pair shares a name with and without the extension, to settle which file is taken
        // when both exist.
        Write(assets / "Text" / "both", "bare wins");
        Write(assets / "Text" / "both.json", "json loses");
        Write(root / "secret.json", "outside");
        SetLogEnabled(false);
    }
    void TearDown() override {
        SetLogEnabled(true);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Creates the parent folders first, so SetUp can write files in any order. Binary mode keeps
    // the bytes as given.
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path root, assets;
};
}  // namespace

TEST_F(AssetsFolder, TextIsFoundByNameWithOrWithoutItsJsonExtension) {
    Resources r(assets.string());
    // The ".store" ending does not count as an extension that rules out .json: the file found is
    // structure.store.json.
    EXPECT_EQ(r.LoadText("Json/structure.store"), "{\"a\":1}");
    EXPECT_EQ(r.LoadText("Json/structure.store.json"), "{\"a\":1}");
    EXPECT_EQ(r.LoadText("Text/notes"), "bare");
    EXPECT_EQ(r.LoadText("Text/both"), "bare wins");
    EXPECT_EQ(r.LoadText("Json/missing"), std::nullopt);
    EXPECT_EQ(r.LoadText("Json"), std::nullopt);  // a folder is not a resource
}

TEST_F(AssetsFolder, PathsThatLeaveTheFolderAreRefused) {
    Resources r(assets.string());
    // The list covers climbing out directly, going down and then out, backslashes used as
    // separators, absolute paths, a drive letter and the empty path. "../secret" matters beside
    // "../secret.json", because adding the extension would complete the name.
    for (std::string bad : {"../secret", "../secret.json", "Json/../../secret", "..", "Json\\..\\..\\secret",
                            "/etc/passwd", "\\secret", "C:/secret", ""}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_EQ(r.LoadText(bad), std::nullopt) << bad;
    }
    // The length of 13 keeps the zero byte and the text behind it. Built without it, the string
    // would end at the zero byte and hold only "Json/a", and the climb after it would not be
    // tested.
    EXPECT_FALSE(Resources::IsSafePath(std::string("Json/a\0/../..", 13)));
    // Two dots climb only when they are a whole path component; inside a longer name they are
    // ordinary characters.
    for (const char* fine : {"Json/structure.store", "./Json/structure.store", "a..b/c", "..a", "Json/x.."})
        EXPECT_TRUE(Resources::IsSafePath(fine)) << fine;
    EXPECT_EQ(r.LoadText("./Json/structure.store"), "{\"a\":1}");
}

TEST_F(AssetsFolder, TheEnvironmentChoosesTheFolder) {
    const char* old = std::getenv("SKYROLL_ASSETS");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    // Afterwards old serves only to tell whether there is a value to restore.
    std::string saved = old ? old : "";
    setenv("SKYROLL_ASSETS", assets.c_str(), 1);
    EXPECT_EQ(Resources::FindAssetsFolder(), assets.string());
    EXPECT_EQ(Resources().LoadText("Text/notes"), "bare");
    unsetenv("SKYROLL_ASSETS");
    // Without it the test program's folder has none, so the search ends at the working folder.
    EXPECT_TRUE(Resources::FindAssetsFolder().ends_with("assets"));
    if (old) setenv("SKYROLL_ASSETS", saved.c_str(), 1);
}

TEST(ResourceRegistry, AssetsAreKeyedByTypeAndPath) {
    Resources r("unused");
    auto texture = std::make_shared<Texture>();
    auto sprite = std::make_shared<Sprite>();
    r.Add("Balls/3", texture);
    // The same path with another type is a separate entry, so this does not replace the texture.
    r.Add("Balls/3", sprite);
    r.Add("Plates/7", std::make_shared<Texture>());

    EXPECT_EQ(r.Get<Texture>("Balls/3"), texture.get());
    EXPECT_EQ(r.Get<Sprite>("Balls/3"), sprite.get());
    // The path is known, but only as a texture; asking for the other type gives null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(r.Get<Sprite>("Plates/7"), nullptr);
    EXPECT_EQ(r.Get<Texture>("Balls/4"), nullptr);
    EXPECT_EQ(r.Paths<Texture>(), (std::vector<std::string>{"Balls/3", "Plates/7"}));

    auto replacement = std::make_shared<Texture>();
    r.Register("Balls/3", replacement);
    EXPECT_EQ(r.Find<Texture>("Balls/3"), replacement.get());
    // A count of 1 leaves the local variable as the only owner.
    EXPECT_EQ(texture.use_count(), 1);  // the registry let go of the old one
}

TEST(ResourceRegistry, CurrentIsTheOneProvidedToTheRuntime) {
    EXPECT_EQ(Resources::Current(), nullptr);
    Runtime rt;
    // The runtime takes ownership and returns a plain pointer, which is valid only while the
    // runtime keeps the service.
    Resources* r = rt.Provide(std::make_unique<Resources>("assets"));
    EXPECT_EQ(Resources::Current(), r);
}
