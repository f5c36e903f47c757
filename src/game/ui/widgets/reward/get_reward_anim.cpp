/*
 * Plays a reward label as a chain of real-time tweens on a copy: PlayAnim makes the copy and
 * raises it, Fly takes it to its anchor, and Fade makes it transparent and destroys it. Each phase
 * starts the next from its completion callback and hands on a Play by value. The static
 * PlayRewardAnim functions write the text, start the chain and time the caller's action
 * separately, by animTime and not by the end of the chain. RewardAnimType sits on top, setting
 * icons and choosing an animation by anchor type.
 */
#include "game/ui/widgets/reward/get_reward_anim.h"

#include <utility>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<GetRewardAnim> registration("GetRewardAnim");
engine::Registration<RewardAnimType> animTypeRegistration("RewardAnimType");

// What the later phases of one play need. A play outlives neither its copy nor its scene, but it may outlive the
// component that started it, so it keeps its own settings.
struct Play {
  engine::Transform* clone = nullptr;  // the tweens that use it end with it
  FinalPosition::PositionType anchor = FinalPosition::PositionType::Money;
  bool fly = true;
  engine::Ease ease = engine::Ease::OutExpo;
  float flightSeconds = 0;
  float fadeSeconds = 0;
};

// The last phase on both routes, with or without a flight, so this is where the copy is destroyed.
// The alpha goes through a CanvasGroup, added if the copy has none, so that the label's children
// fade with it.
void Fade(const Play& play) {
  engine::Transform& clone = *play.clone;
  auto* group = clone.GetComponent<engine::CanvasGroup>();
  if (!group) group = clone.sceneObject().AddComponent<engine::CanvasGroup>();
  clone.world()
      .tweens()
      .To<float>(
          *group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 0.0f,
          play.fadeSeconds)
      .SetUnscaled()
      .OnComplete([clone = &clone] { clone->world().Destroy(&clone->sceneObject()); });
}

void Fly(const Play& play) {
  // Looked up when the rise ends, not when the play starts, so an anchor enabled or disabled in
  // the meantime is taken into account.
  FinalPosition* anchor = FinalPosition::GetFinalPosition(play.anchor);
  // Without an anchor or a flight the copy fades where it stands and the flight time is dropped:
  // with animTime 2 and a rise share of 0.5 it is gone after 1.2 seconds, while the caller's
  // action still waits the full 2.
  if (!anchor || !play.fly) return Fade(play);
  engine::Transform& clone = *play.clone;
  clone.SetParent(&anchor->transform(), true);
  clone.world()
      .tweens()
      .Move(clone, anchor->transform().position(), play.flightSeconds)
      .SetEase(play.ease)
      .SetUnscaled()
      .OnComplete([play] { Fade(play); });
}

}  // namespace

void GetRewardAnim::Describe(engine::Type<GetRewardAnim>& type) {
  type.Base<engine::Component>()
      .Field("finalPositionType", &GetRewardAnim::finalPositionType)
      .Field("targetText", &GetRewardAnim::targetText)
      .Field("animTime", &GetRewardAnim::animTime)
      .Field("moveUpDistance", &GetRewardAnim::moveUpDistance)
      .Field("moveUpTimePecent", &GetRewardAnim::moveUpTimePecent)
      .Field("loopType", &GetRewardAnim::loopType)
      .Field("playAnim2", &GetRewardAnim::playAnim2)
      .Operation("PlayAnim", &GetRewardAnim::PlayAnim);
}

void GetRewardAnim::PlayAnim() {
  engine::Transform* label = targetText.Get();
  if (!label) return;
  engine::SceneObject* copy = world().Instantiate(label->sceneObject(), label->parent());
  engine::Transform& clone = copy->transform();
  // The copy starts exactly on the label, is switched on even if the label is kept hidden as a
  // template, and has scale 1 whatever the label's own scale.
  clone.SetPositionAndRotation(label->position(), label->rotation());
  copy->SetActive(true);
  clone.SetLocalScale(engine::Vec3(1));

  // The values follow the order of Play's fields. With the defaults the 2 seconds split into 1 of
  // rise, 2 × (1 - 0.5 - 0.1) = 0.8 of flight and 0.2 of fade. The rise share must not exceed 0.9,
  // or the flight time turns negative.
  Play play{&clone,
            finalPositionType,
            playAnim2,
            loopType,
            animTime * (1 - moveUpTimePecent - disappearTimepesent),
            animTime * disappearTimepesent};
  const float top = clone.position().y + moveUpDistance;
  world()
      .tweens()
      .To<float>(
          clone, [c = &clone] { return c->position().y; },
          [c = &clone](float y) {
            // Only the height is tweened; x and z are read afresh at each step, so a sideways move
            // made by something else is kept.
            engine::Vec3 at = c->position();
            at.y = y;
            c->SetPosition(at);
          },
          top, animTime * moveUpTimePecent)
      .SetUnscaled()
      .OnComplete([play] { Fly(play); });
}

void GetRewardAnim::PlayRewardAnim(std::string_view info, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> rewardValueAction) {
  if (!anim) return InvokeAction(rewardValueAction);
  // The text has to be written before PlayAnim, which copies the label as it is at that moment.
  if (rewardValueText) rewardValueText->text = std::string(info);
  anim->PlayAnim();
  if (!rewardValueAction) return;
  anim->world().tweens().DelayedCall(anim->animTime, std::move(rewardValueAction)).SetUnscaled().SetPromise();
}

void GetRewardAnim::PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> rewardValueAction) {
  // The joined string is a temporary that lives until this call returns, which is enough because
  // the other overload copies it into the text.
  PlayRewardAnim("+" + engine::ToText(count), rewardValueText, anim, std::move(rewardValueAction));
}

void GetRewardAnim::InvokeAction(const std::function<void()>& action) {
  if (action) action();
}

void RewardAnimType::Describe(engine::Type<RewardAnimType>& type) {
  type.Field("rewardAnim", &RewardAnimType::rewardAnim)
      .Field("infoText", &RewardAnimType::infoText)
      .Field("setNativeSize", &RewardAnimType::setNativeSize)
      .Field("icons", &RewardAnimType::icons);
}

void RewardAnimType::Init() const {
  GetRewardAnim* anim = rewardAnim.Get();
  if (anim && anim->sceneObject().activeSelf()) anim->sceneObject().SetActive(false);
}

void RewardAnimType::Init(const std::vector<RewardAnimType>& animTypes) {
  for (const RewardAnimType& animType : animTypes) animType.Init();
}

void RewardAnimType::PlayRewardAnim(const engine::SpritePath& iconSprite, std::string_view info,
                                    std::function<void()> callback) const {
  // An empty path leaves the icons' pictures as they are. The icons are set before the animation
  // starts, so that a copy containing them shows the new picture.
  if (!iconSprite.path.empty()) {
    for (const auto& icon : icons) {
      engine::Image* image = icon.Get();
      if (!image) continue;
      image->sprite = iconSprite;
      // Comes after the sprite is assigned, since the size is taken from it.
      if (setNativeSize) image->SetNativeSize();
    }
  }
  GetRewardAnim::PlayRewardAnim(info, infoText.Get(), rewardAnim.Get(), std::move(callback));
}

void RewardAnimType::PlayRewardAnim(const std::vector<RewardAnimType>& animTypes,
                                    FinalPosition::PositionType finalPositionType, const engine::SpritePath& iconSprite,
                                    std::string_view info, std::function<void()> callback) {
  for (const RewardAnimType& animType : animTypes) {
    const GetRewardAnim* anim = animType.rewardAnim.Get();
    if (anim && anim->finalPositionType == finalPositionType) {
      // The first match ends the search, so the callback is moved from at most once and is still
      // whole for the call below the loop.
      return animType.PlayRewardAnim(iconSprite, info, std::move(callback));
    }
  }
  GetRewardAnim::InvokeAction(callback);
}

}  // namespace game
