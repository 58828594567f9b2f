#pragma once
// A curve through keyframes: between two keys a cubic Hermite segment shaped by the first key's out
// tangent and the second key's in tangent; before the first key and after the last, the end keys'
// values. An empty curve is 0 everywhere.
//
//   AnimationCurve shrink{{0, 1}, {1, 0.5f}};  // flat tangents: an ease from 1 down to 0.5
//   float s = shrink.Evaluate(0.5f);           // 0.75
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // in time order

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) {}

    float Evaluate(float time) const;
};

}  // namespace engine
