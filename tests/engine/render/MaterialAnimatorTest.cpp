// Materials (named properties, instances per renderer, effect shaders by name) and the
// animator's parameters as a procedural driver sees them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// These tests pin down how materials store their values and how an animator passes time and
// triggers to its driver. A material's named setters and its plain fields must reach the same
// storage, while clones and per-renderer instances must not share it. The animator tests use a
// scene already awake and started, then step it through the scene's update or directly with
// Advance.
TEST(Material, NamedPropertiesMapToTheFields) {
    auto m = Material::Create(ShaderKind::Lit);
    Texture t;
    m->SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
    m->SetColor("_EmissionColor", Color(1, 0, 0, 1));
    m->SetTexture("_MainTex", &t);
    EXPECT_EQ(m->color, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m->emission, Color(1, 0, 0, 1));
    EXPECT_EQ(m->mainTexture, &t);
    // Writing the field and reading by name checks the other direction, which a separate copy of
    // the value would fail.
    m->color = Color(0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(m->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(m->GetTexture("_MainTex"), &t);

    // Reading a name that was never set gives zero or the clear colour, so HasProperty is the way
    // to tell a missing property from a stored zero.
    EXPECT_FALSE(m->HasProperty("_Glossiness"));
    EXPECT_EQ(m->GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(m->GetColor("_Tint"), Color::Clear());
    m->SetFloat("_Glossiness", 0.7f);
    // The second write under the same name must replace the first, not add an entry that a lookup
    // would miss.
    m->SetFloat("_Glossiness", 0.8f);
    EXPECT_TRUE(m->HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.8f);
    m->SetVector("_Offsets", Vec4(1, 2, 3, 4));
    EXPECT_EQ(m->GetVector("_Offsets"), Vec4(1, 2, 3, 4));

    RenderTexture rt(4, 4);
    m->SetTexture("_Bloom", &rt);
    // A render texture is stored as its colour texture, so the getter returns that address and not
    // the render texture itself.
    EXPECT_EQ(m->GetTexture("_Bloom"), &rt.ColorTexture());
}

TEST(Material, CloneIsIndependent) {
    auto a = Material::Create(ShaderKind::Sky);
    EXPECT_TRUE(a->HasProperty("_TopColor"));
    auto b = a->Clone();
    // One change goes through a named property and one through a field, since a clone has to
    // separate both kinds of storage.
    b->SetColor("_TopColor", Color(1, 0, 0));
    b->color = Color::Black();
    EXPECT_NE(a->GetColor("_TopColor"), Color(1, 0, 0));
    EXPECT_NE(a->color, Color::Black());
    EXPECT_EQ(b->shader, ShaderKind::Sky);
}

TEST(Material, EffectShadersByExactName) {
    // Logging is a global switch, so it has to be turned on again at the end or later tests would
    // run without it.
    SetLogEnabled(false);
    struct Case {
        const char* name;
        EffectShader effect;
        const char* property;
    };
    for (const Case& c : {Case{"Tolven/PostProcessing/Bloom", EffectShader::Bloom, "_Parameter"},
                          Case{"Tolven/PostProcessing/Blur", EffectShader::Blur, "horizontalStep"},
                          Case{"Tolven/PostProcessing/Grayscale", EffectShader::Grayscale, "intensity"}}) {
        auto m = Material::CreateForShader(c.name);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->effect, c.effect);
        EXPECT_EQ(m->shaderName, c.name);
        // The effect's property must exist straight after creation, before anything has set it.
        EXPECT_TRUE(m->HasProperty(c.property));
    }
    // This name differs from a valid one only in the case of one letter, so the lookup must be
    // case-sensitive.
    EXPECT_EQ(Material::CreateForShader("Tolven/PostProcessing/grayscale"), nullptr);
    EXPECT_EQ(Material::CreateForShader("Standard"), nullptr);
    SetLogEnabled(true);
}

TEST(RendererComponent, GetMaterialMakesAnInstancePerRenderer) {
    RenderTestScene s;
    MeshRenderer* a = s.AddMesh("Cube", Vec3(0), Color::White());
    MeshRenderer* b = s.AddMesh("Cube", Vec3(0), Color::White());
    auto shared = Material::Create(ShaderKind::Lit);
    a->material = shared;
    b->material = shared;
    Material* mine = a->GetMaterial();
    EXPECT_NE(mine, shared.get());
    // The first call makes the renderer's own copy and later calls return that same copy. Copying
    // on each call would lose changes made through an earlier pointer.
    EXPECT_EQ(a->GetMaterial(), mine);
    mine->color = Color(1, 0, 0);
    EXPECT_EQ(shared->color, Color::White());
    // SharedMaterial hands out the assigned material without making an instance, so b still points
    // at the shared one after a was given its own.
    EXPECT_EQ(b->SharedMaterial(), shared.get());
    // A newly assigned material is instanced again on the next use.
    a->material = shared;
    EXPECT_NE(a->GetMaterial(), shared.get());
    EXPECT_EQ(shared->color, Color::White());

    GameObject* bare = s.GetScene().CreateObject("Bare");
    auto* none = bare->AddComponent<MeshRenderer>();
    // A renderer without an assigned material still gets a usable one from GetMaterial, with the
    // Lit shader, so callers need no null check in this case.
    ASSERT_NE(none->GetMaterial(), nullptr);
    EXPECT_EQ(none->GetMaterial()->shader, ShaderKind::Lit);
}

// Gives each test a fresh runtime with one animator that has been through awake and start. The
// scene holds the animator, so the raw pointer is good only as long as the runtime.
class AnimatorTest : public ::testing::Test {
  protected:
    Runtime runtime;
    Animator* animator = nullptr;
    void SetUp() override {
        animator = runtime.GetScene().CreateObject("Figure")->AddComponent<Animator>();
        runtime.GetScene().FlushAwake();
        runtime.GetScene().RunStarts();
    }
};

TEST_F(AnimatorTest, ParametersAndTriggers) {
    EXPECT_FALSE(animator->GetBool("air"));
    animator->SetBool("air", true);
    EXPECT_TRUE(animator->GetBool("air"));
    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    animator->SetInteger("roll", 2);
    EXPECT_EQ(animator->GetInteger("roll"), 2);

    animator->SetTrigger("victory");
    EXPECT_TRUE(animator->IsTriggerSet("victory"));
    animator->ResetTrigger("victory");
    EXPECT_FALSE(animator->IsTriggerSet("victory"));
    animator->SetTrigger("victory");
    // ConsumeTrigger reports the trigger and clears it in one step, so the second call returns
    // false. A name that was never set also reads as not set.
    EXPECT_TRUE(animator->ConsumeTrigger("victory"));
    EXPECT_FALSE(animator->ConsumeTrigger("victory"));
    EXPECT_FALSE(animator->ConsumeTrigger("never"));
}

TEST_F(AnimatorTest, DriverRunsOnScaledGameTime) {
    float total = 0;
    int victories = 0;
    // The driver captures locals by reference, so it may run only while this test body does.
    animator->driver = [&](Animator& a, float dt) {
        total += dt;
        if (a.ConsumeTrigger("victory")) ++victories;
    };
    animator->speed = 2;
    runtime.time.deltaTime = 0.25f;
    runtime.GetScene().CallUpdate();
    // The driver receives delta time multiplied by the animator's speed: 0.25 * 2 = 0.5. ClipTime
    // advances by the same scaled amount.
    EXPECT_FLOAT_EQ(total, 0.5f);
    EXPECT_FLOAT_EQ(animator->ClipTime(), 0.5f);
    animator->SetTrigger("victory");
    runtime.GetScene().CallUpdate();
    runtime.GetScene().CallUpdate();
    // The trigger was set once and two updates followed; the first consumed it, so the second must
    // not count again.
    EXPECT_EQ(victories, 1);
    animator->SetEnabled(false);
    runtime.GetScene().CallUpdate();
    // Three updates ran while the animator was enabled, giving 3 * 0.5 = 1.5; the fourth must add
    // nothing.
    EXPECT_FLOAT_EQ(total, 1.5f);
}

TEST_F(AnimatorTest, ADriverMayHandOverToAnother) {
    int first = 0, second = 0;
    animator->driver = [&](Animator& a, float) {
        ++first;
        // This assignment replaces the callable that is still executing, so Advance must keep the
        // running one alive until it returns. The new driver first runs on the next Advance, which
        // gives one call to the first and two to the second.
        a.driver = [&](Animator&, float) { ++second; };
    };
    animator->Advance(0.1f);
    animator->Advance(0.1f);
    animator->Advance(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}
}  // namespace
}  // namespace Engine
