#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace Platform {

class Font;

// A text label: DejaVu Sans at a size in canvas units, drawn at the true pixel size of the
// screen so it stays sharp. Understands <link="id">…</link> (drawn in the link colour) and
// tells which link lies under a point. The picture is rendered again only when what it shows
// changes; fades and tints do not re-render it.
class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    float FontSize = 40;  // canvas units
    bool Bold = false;
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    // Break lines at the rectangle's width.
    bool Wrap = true;
    float LineSpacing = 1;
    Platform::Color LinkColor = Platform::Color::FromRgb(0x1E7BD8);
    bool UnderlineLinks = true;

    void SetText(std::string text) { _text = std::move(text); }
    const std::string& GetText() const { return _text; }
    // The text without its tags.
    std::string PlainText() const;
    // The id of the link drawn under a screen point, if any.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    void Draw(const DrawArgs& args) override;

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        bool bold = false;
        bool underline = false;
        float alignX = 0;
        float lineSpacing = 1;
        float outputScale = 1;  // output pixels per screen pixel
        Platform::Color color;
        Platform::Color linkColor;
        bool operator==(const Key&) const = default;
    };
    struct Rendered {
        Key key;
        TextLayout layout;
        TexturePtr texture;
    };

    Key KeyFor(const Canvas& canvas, const RectTransform::Frame& frame, float outputScale) const;
    const Rendered* Prepare(const Canvas& canvas, const RectTransform::Frame& frame, float outputScale) const;
    static std::shared_ptr<const Rendered> RenderText(const Key& key);
    static Bitmap Rasterize(const Key& key, const TextLayout& layout, const Font& font);
    // The top-left corner of the text block on screen.
    Vector2 BlockOrigin(const Rendered& rendered, const ScreenRect& rect, Vector2 scale) const;

    std::string _text;
    mutable std::shared_ptr<const Rendered> _rendered;
    // The renderer's output scale at the last draw, so hit tests match what was drawn.
    float _outputScale = 1;
};

}  // namespace Platform
