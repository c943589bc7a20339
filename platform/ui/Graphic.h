#pragma once

#include "platform/AlphaTarget.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class Canvas;

// Something an interface draws in its object's rectangle. `Color` is the configured colour;
// the canvas tint is the drawing handle's colour multiplied into it, which selectables fade
// between their state tints.
class Graphic : public Component, public AlphaTarget {
public:
    struct DrawArgs {
        SDL_Renderer* renderer = nullptr;
        const Canvas* canvas = nullptr;
        RectTransform::Frame frame;  // this graphic's rectangle
        float alpha = 1;             // of the canvas groups above
    };

    Platform::Color Color = Platform::Color::White();
    // False: the pointer passes through this graphic.
    bool RaycastTarget = true;

    float Alpha() const override { return Color.a; }
    void SetAlpha(float alpha) override { Color.a = alpha; }

    Platform::Color CanvasTint() const { return _tint; }
    // Sets the tint at once, ending any fade.
    void SetCanvasTint(Platform::Color tint);
    // Moves the tint to `target` over `duration` seconds of game time.
    void CrossFadeColor(Platform::Color target, float duration);

    virtual void Draw(const DrawArgs& args) = 0;

protected:
    void Update() override;
    // The colour to draw with: configured colour × tint, alpha × the groups' alpha.
    Platform::Color DrawColor(float groupAlpha) const;
    static void ApplyColor(SDL_Texture* texture, Platform::Color color);
    static void ApplyColor(SDL_Renderer* renderer, Platform::Color color);
    static ScreenRect ScreenRectOf(const DrawArgs& args);

private:
    Platform::Color _tint = Platform::Color::White();
    Platform::Color _fadeFrom = Platform::Color::White();
    Platform::Color _fadeTo = Platform::Color::White();
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    bool _fading = false;
};

}  // namespace Platform
