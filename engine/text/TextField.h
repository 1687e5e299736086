#pragma once
#include <optional>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"
#include "engine/text/GlowFilter.h"
#include "engine/text/TextFormat.h"

namespace engine {

// A box of text: UTF-8 text laid out in the box (see drawTextCoverage) in
// one format, optionally with a glow. It is drawn from a texture that is made
// again only when the text, the format, the glow or the box change. Its
// bounds are the box, whatever the text; a glow may shine past the box.
class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = {}, TextFormat format = {});
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);
  const std::optional<GlowFilter>& glow() const { return glow_; }
  void setGlow(std::optional<GlowFilter> glow);
  double boxWidth() const { return width_; }
  double boxHeight() const { return height_; }
  void setBoxSize(double width, double height);

  // The text as it is drawn: `margin()` pixels beyond the box on every side.
  Bitmap picture() const;
  int margin() const { return glow_ ? glow_->reach() : 0; }
  // The texture last drawn (null before the first drawing, and for no text).
  const TexturePtr& texture() const { return texture_; }

  Rect bounds(const DisplayObject* space) const override;
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;

 private:
  void releaseTexture();

  double width_, height_;
  std::string text_;
  TextFormat format_;
  std::optional<GlowFilter> glow_;
  TexturePtr texture_;
  bool stale_ = true;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
