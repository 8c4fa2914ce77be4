// The generated art and sound: every catalogue index has its skins, the pictures differ where
// they should, the meshes fit the colliders and surfaces the game places them on, and the
// clips are sound PCM.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "content/Art.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace {
using Content::Art::Register;

class ContentArt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        resources = new Engine::Resources(std::string(SKYROLL_SOURCE_DIR) + "/assets");
        Register(*resources);
    }
    static void TearDownTestSuite() {
        delete resources;
        resources = nullptr;
    }
    static Engine::Resources* resources;
};
Engine::Resources* ContentArt::resources = nullptr;

// The indices the store catalogue names, by type (1 balls, 2 plates).
std::set<int> CatalogueIndices(int type) {
    std::ifstream in(std::string(SKYROLL_SOURCE_DIR) + "/assets/Json/structure.store.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::set<int> out;
    for (const auto& [group, lists] : doc.items())
        for (const auto& [category, items] : lists.items())
            for (const auto& item : items)
                if (item.at("type").get<int>() == type) out.insert(item.at("index").get<int>());
    return out;
}

long long Difference(const Engine::Image& a, const Engine::Image& b) {
    long long d = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        d += std::abs(a.pixels[i] - b.pixels[i]);
    return d;
}

TEST_F(ContentArt, EveryCatalogueIndexHasItsSkinAndPicture) {
    for (const auto& [type, prefix] : {std::pair{1, "Balls/"}, std::pair{2, "Plates/"}}) {
        const std::set<int> indices = CatalogueIndices(type);
        ASSERT_FALSE(indices.empty());
        for (int index : indices) {
            const std::string path = prefix + std::to_string(index);
            const Engine::Texture* skin = resources->Get<Engine::Texture>(path);
            ASSERT_NE(skin, nullptr) << path;
            EXPECT_GT(skin->Width(), 0) << path;
            EXPECT_TRUE(skin->repeat) << path << " wraps around the ball or along the plate";
            const Engine::Sprite* picture = resources->Get<Engine::Sprite>(path);
            ASSERT_NE(picture, nullptr) << path;
            ASSERT_NE(picture->texture, nullptr) << path;
        }
    }
    // Nothing selected yet reads index 0.
    EXPECT_NE(resources->Get<Engine::Texture>("Balls/0"), nullptr);
    EXPECT_NE(resources->Get<Engine::Texture>("Plates/0"), nullptr);
}

TEST_F(ContentArt, SkinsOfDifferentIndicesLookDifferent) {
    for (auto paint : {&Content::Art::PaintBall, &Content::Art::PaintPlate}) {
        const auto indices = paint == &Content::Art::PaintBall ? Content::Art::BallSkinIndices()
                                                               : Content::Art::PlateSkinIndices();
        for (std::size_t i = 0; i + 1 < indices.size(); ++i) {
            const Engine::Image a = paint(indices[i]), b = paint(indices[i + 1]);
            EXPECT_GT(Difference(a, b), static_cast<long long>(a.pixels.size()))
                << "skins " << indices[i] << " and " << indices[i + 1] << " are nearly the same";
        }
        // Painting is deterministic: the same index gives the same picture on every start.
        EXPECT_EQ(Difference(paint(indices[0]), paint(indices[0])), 0);
    }
}

TEST_F(ContentArt, PlateSkinsAreLightSoTheTintShows) {
    // The elements colour multiplies the skin; a dark skin would swallow it.
    for (int index : Content::Art::PlateSkinIndices()) {
        const Engine::Image img = Content::Art::PaintPlate(index);
        double sum = 0;
        for (std::size_t i = 0; i < img.pixels.size(); i += 4)
            sum += img.pixels[i] + img.pixels[i + 1] + img.pixels[i + 2];
        const double mean = sum / (3.0 * static_cast<double>(img.pixels.size() / 4) * 255.0);
        EXPECT_GT(mean, 0.7) << "Plates/" << index;
    }
}

TEST_F(ContentArt, RoundedRectIsOpaqueInsideAndClearInTheCorners) {
    const Engine::Image img = Content::Art::PaintRoundedRect(96, 96, 36);
    EXPECT_EQ(img.At(48, 48)[3], 255);
    EXPECT_EQ(img.At(48, 2)[3], 255);  // the straight edge reaches the border
    EXPECT_EQ(img.At(1, 1)[3], 0);     // the corner is cut away
    EXPECT_EQ(img.At(94, 94)[3], 0);
}

TEST_F(ContentArt, UiSpritesAndIconsAreRegistered) {
    for (const char* path :
         {"UI/Rounded", "UI/Pill", "UI/Play", "UI/Pause", "UI/Gem", "UI/Heart", "UI/Hand", "UI/Energy",
          "UI/Multiplier", "UI/Magnet", "UI/SlowMo", "present.0", "present.5", "FX/Chevron", "FX/Spark"}) {
        const Engine::Sprite* s = resources->Get<Engine::Sprite>(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GT(s->rect.z, 0) << path;
    }
    // Panels and bars stretch by nine-slicing.
    EXPECT_TRUE(resources->Get<Engine::Sprite>("UI/Rounded")->IsSliced());
    EXPECT_TRUE(resources->Get<Engine::Sprite>("UI/Pill")->IsSliced());
    // An icon has a clear background and a filled middle.
    const Engine::Image& play = resources->Get<Engine::Sprite>("UI/Play")->texture->image;
    EXPECT_EQ(play.At(2, 2)[3], 0);
    EXPECT_EQ(play.At(64, 64)[3], 255);
}

TEST_F(ContentArt, PlateSlabMatchesThePieceItIsDrawnFor) {
    const Engine::Mesh* slab = resources->Get<Engine::Mesh>("Meshes/Plate");
    ASSERT_NE(slab, nullptr);
    EXPECT_TRUE(slab->IsValid());
    // As wide as the plate's boxes, as long as a piece, its top where the solid box ends.
    EXPECT_FLOAT_EQ(slab->bounds.min.x, -3.0f);
    EXPECT_FLOAT_EQ(slab->bounds.max.x, 3.0f);
    EXPECT_FLOAT_EQ(slab->bounds.min.z, 0.0f);
    EXPECT_FLOAT_EQ(slab->bounds.max.z, 15.63f);
    EXPECT_FLOAT_EQ(slab->bounds.max.y, 0.2f);
}

TEST_F(ContentArt, EveryMeshIsValidWithOutwardFaces) {
    for (const std::string& path : resources->Paths<Engine::Mesh>()) {
        const Engine::Mesh* m = resources->Get<Engine::Mesh>(path);
        ASSERT_TRUE(m->IsValid()) << path;
        EXPECT_GT(m->TriangleCount(), 0u) << path;
        // Front faces wind clockwise seen from outside: the plain cross product points inward,
        // against the vertex normals.
        for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            const auto a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
            const Engine::Vec3 geometric =
                glm::cross(m->positions[b] - m->positions[a], m->positions[c] - m->positions[a]);
            if (glm::length(geometric) < 1e-9f) continue;
            ASSERT_LE(glm::dot(geometric, m->normals[a]), 1e-6f) << path << " triangle " << t / 3;
        }
    }
}

TEST_F(ContentArt, ClipsAreAudibleAndInRange) {
    for (const char* name : {"gem", "plate", "boost", "springboard", "trampoline", "streak", "streak.start",
                             "streak.loop", "click", "music.menu", "music.game"}) {
        const Engine::AudioClip* clip = Content::Art::Clip(*resources, name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_GT(clip->Frames(), 0u) << name;
        float peak = 0;
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name;
    }
    // The loops run long enough not to nag; effects stay short.
    EXPECT_GT(Content::Art::Clip(*resources, "music.menu")->Length(), 15.0f);
    EXPECT_GT(Content::Art::Clip(*resources, "music.game")->Length(), 6.0f);
    EXPECT_LT(Content::Art::Clip(*resources, "gem")->Length(), 0.5f);
}

TEST_F(ContentArt, RegisteringTwiceKeepsTheFirstAssets) {
    const Engine::Texture* before = resources->Get<Engine::Texture>("Balls/3");
    EXPECT_FALSE(Register(*resources));
    EXPECT_EQ(resources->Get<Engine::Texture>("Balls/3"), before);
}
}  // namespace
