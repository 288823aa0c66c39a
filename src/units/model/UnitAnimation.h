#pragma once

#include "base/EnumNames.h"
#include "engine/animation/AnimatorParameter.h"
#include "units/unit/Unit.h"

#include <array>
#include <string>
#include <vector>

// What a model's template says about its animations: which variations each action and state has,
// and what happens when in them.
struct Qel::Unit::Animation {
    // The parameters of the animator graph that all units share.
    struct ParamKeys {
        static constexpr AnimatorParameter SwitchState = "SwitchState";
        static constexpr AnimatorParameter StateIndex = "StateIndex";
        static constexpr AnimatorParameter ActionIndex = "ActionIndex";
        static constexpr AnimatorParameter CanExitAction = "CanExitAction";
        static constexpr AnimatorParameter VariationBlend = "VariationBlend";
        static constexpr AnimatorParameter IsInCombat = "IsInCombat";
        static constexpr AnimatorParameter HoldsBow = "HoldsBow";
        static constexpr AnimatorParameter IsMoving = "IsMoving";
        static constexpr AnimatorParameter IsAlive = "IsAlive";
        static constexpr AnimatorParameter MoveBlend = "MoveBlend";
        static constexpr AnimatorParameter CastSpeedMult = "CastSpeedMultiplier";
        static constexpr AnimatorParameter MoveSpeedMult = "MoveSpeedMultiplier";
    };

    // Something that happens once in an action, at a time from 0 to 1.
    struct Event {
        float timestamp = 0.5f;

        static constexpr auto Fields(auto field) { return std::tuple{field("Timestamp", &Event::timestamp)}; }
    };

    // The moment at which the skill takes effect.
    struct CastEvent : Event {};

    struct AddForceEvent : Event {
        float AddForceAmount = 0;

        static constexpr auto Fields(auto field) {
            return std::tuple_cat(Event::Fields(field),
                                  std::tuple{field("AddForceAmount", &AddForceEvent::AddForceAmount)});
        }
    };

    struct SoundEvent : Event {
        // A sound group; empty for none.
        std::string key;

        static constexpr auto Fields(auto field) {
            return std::tuple_cat(Event::Fields(field), std::tuple{field("Key", &SoundEvent::key)});
        }
    };

    struct Action;
    struct State;
};

// What a skill has its caster do.
struct Qel::Unit::Animation::Action {
    using Tags = UnitActionTags;

    struct Variation {
        float weight = 1;
        // Whether the action ends at `exitTime`, before its clip does.
        bool hasExitTime = false;
        float exitTime = 0.95f;
        // Whether the action goes on past the end of its clip.
        bool loopAnimation = false;
        CastEvent castEvent;
        bool addForwardForce = false;
        AddForceEvent addForceEventEvent;
        SoundEvent soundEvent;
        // Plays for as long as the action lasts.
        std::string loopSound;
        glm::vec2 effectsSpan{0.3f, 0.6f};

        float effectsTimeMin() const { return effectsSpan.x; }
        float effectsTimeMax() const { return effectsSpan.y; }

        static constexpr auto Fields(auto field) {
            using S = Variation;
            return std::tuple{field("Weight", &S::weight),
                              field("HasExitTime", &S::hasExitTime),
                              field("ExitTime", &S::exitTime),
                              field("LoopAnimation", &S::loopAnimation),
                              field("CastEvent", &S::castEvent),
                              field("AddForwardForce", &S::addForwardForce),
                              field("AddForceEvent", &S::addForceEventEvent),
                              field("SoundEvent", &S::soundEvent),
                              field("LoopSound", &S::loopSound),
                              field("EffectsSpan", &S::effectsSpan)};
        }
    };

    struct Meta {
        // A combo plays its variations in turn; otherwise one is drawn by weight, but never the last again.
        bool isCombo = false;
        std::vector<Variation> variations = std::vector<Variation>(1);
        int lastIndex = -1;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("IsCombo", &Meta::isCombo), field("Variations", &Meta::variations)};
        }
    };
};

// What a unit is doing, as its animator sees it.
struct Qel::Unit::Animation::State {
    enum class Tags { TPose = -1, Stand, Move, Act, Die, Hit };

    static constexpr std::array TagsList{Tags::TPose, Tags::Stand, Tags::Move,
                                         Tags::Act,   Tags::Die,   Tags::Hit};

    struct Variation {
        float weight = 1;

        static constexpr auto Fields(auto field) { return std::tuple{field("Weight", &Variation::weight)}; }
    };

    struct Meta {
        virtual ~Meta() = default;
    };

    // A state with a sound that plays while it lasts.
    struct GenericMeta : Meta {
        SoundEvent soundEvent;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("SoundEvent", &GenericMeta::soundEvent)};
        }
    };

    // A state with variations to draw from. A unit whose hit state has none never flinches.
    struct VariableMeta : Meta {
        std::vector<Variation> variations = std::vector<Variation>(1);
        int lastIndex = 0;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("Variations", &VariableMeta::variations)};
        }
    };

    friend constexpr auto EnumNames(Tags) {
        using enum Tags;
        return NameTable<Tags>(
            {{TPose, "TPose"}, {Stand, "Stand"}, {Move, "Move"}, {Act, "Act"}, {Die, "Die"}, {Hit, "Hit"}});
    }
};
