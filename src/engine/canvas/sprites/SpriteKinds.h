/*
 * Gives sprites three sources of pixels: a drawing, a model's icon or a stored bitmap. Each kind
 * keeps its source and paints anew at every call.
 */
#pragma once

#include "engine/canvas/sprites/Drawing.h"
#include "engine/canvas/sprites/Sprite.h"

class DrawnSprite final : public Sprite {
public:
    // The base is initialised first, so the size is read before the drawing is moved from.
    DrawnSprite(std::string name, Drawing drawing, const Insets& border)
        : Sprite(std::move(name), drawing.Size, border), _drawing(std::move(drawing)) {}

    Bitmap Paint(glm::ivec2 pixels) const override { return _drawing.Paint(pixels); }

private:
    Drawing _drawing;
};

// The icon of a 3D model. Painting it changes the target of drawing.
class ModelSprite final : public Sprite {
public:
    ModelSprite(std::string name, glm::vec2 size, std::string modelPath)
        : Sprite(std::move(name), size), _modelPath(std::move(modelPath)) {}

    Bitmap Paint(glm::ivec2 pixels) const override;

private:
    std::string _modelPath;
};

class BitmapSprite final : public Sprite {
public:
    // One pixel of the picture counts as one canvas unit.
    BitmapSprite(std::string name, Bitmap picture)
        : Sprite(std::move(name), picture.Size()), _picture(std::move(picture)) {}

    Bitmap Paint(glm::ivec2 pixels) const override;

private:
    Bitmap _picture;
};
