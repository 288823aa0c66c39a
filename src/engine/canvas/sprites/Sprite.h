#pragma once

#include "engine/canvas/Box.h"

#include <memory>
#include <string>

class Bitmap;
class JsonView;

// A picture for an Image. It has no pixels of its own, but is painted for the size at which it is shown.
class Sprite {
public:
    // For a picture that was loaded or made at run time, with straight alpha.
    static std::shared_ptr<const Sprite> FromBitmap(std::string name, const Bitmap& picture);

    virtual ~Sprite() = default;

    const std::string& Name() const { return _name; }
    // In canvas units.
    glm::vec2 Size() const { return _size; }
    // The rim that does not stretch.
    const Insets& Border() const { return _border; }

    // Colours come multiplied by alpha.
    virtual Bitmap Paint(glm::ivec2 pixels) const = 0;

protected:
    Sprite(std::string name, glm::vec2 size, const Insets& border = {})
        : _name(std::move(name)), _size(size), _border(border) {}

private:
    std::string _name;
    glm::vec2 _size;
    Insets _border;
};

// In JSON "Heart" is that sprite of the atlas "Sprites/UI", and "Sprites/Items:Wood" one of another atlas.
// One that is missing is logged once and leaves the field empty.
using SpriteRef = std::shared_ptr<const Sprite>;

void ReadJson(JsonView json, SpriteRef& sprite);
