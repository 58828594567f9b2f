#pragma once
// The player's death: on "人物死了" the round clock halts, the figure plays "Die" and dissolves over
// 3.8 s (its material's "_FadeAmount" from 0 towards 1), and 2.5 s after the event the start menu
// loads. The player reports its death every frame it stays at 0 health; each report starts the
// dissolve over from 0 and adds another dissolve and another return, so the dissolve speeds up while it
// plays and the first return, 2.5 s after the first report, ends it.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

class FadeController : public engine::Behaviour {
public:
    engine::Material* material = nullptr;
    float cutAmount = 0;
    engine::Animator* anim = nullptr;

    void Fade();

    static constexpr float kDissolveSeconds = 3.8f;
    static constexpr float kReturnSeconds = 2.5f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // One routine steps every dissolve under way, so a death reported for many frames keeps one
    // routine, not one per report.
    struct DissolveClock {
        float elapsed = 0;  // seconds it has run
        int64_t begun = 0;  // the frame of its report
    };
    void BeginDissolve();
    void StepDissolve(DissolveClock& d);
    void ShowCut();  // the material shows cutAmount
    engine::Routine Dissolve();
    engine::Routine ReturnToStart();

    std::vector<DissolveClock> dissolves_;  // oldest first
    engine::RoutineHandle dissolving_;
};
