#pragma once

class IFocusable;

// What the hero's targeting rests on. Null also in a scene with no hero controller.
IFocusable* FindHeroFocus();

inline bool IsHeroFocus(const IFocusable* subject) {
    return subject && subject == FindHeroFocus();
}
