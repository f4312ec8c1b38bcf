#pragma once
// A device that draws nothing: for the simulation, headless runs and tests. It keeps texture
// sizes and, when asked, a record of the frame's draws so tests can check what was submitted.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render_device.h"

namespace kw {

class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(PixelSize output = {1280, 720}) : _output(output) {}

  struct DrawRecord {
    TextureId texture = kNoTexture;
    BlendMode blend = BlendMode::Alpha;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;  // expanded through the indices: three per triangle
  };

  void SetOutputSize(PixelSize size) { _output = size; }
  void SetRecording(bool on) { _recording = on; }
  const std::vector<DrawRecord>& Draws() const { return _draws; }
  size_t LiveTextures() const { return _textures.size(); }

  PixelSize OutputSize() const override { return _output; }
  TextureId CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Linear) override;
  void UpdateTexture(TextureId texture, const Image& image) override;
  void UpdateTexture(TextureId texture, const Image& pixels, PixelRect region) override;
  void DestroyTexture(TextureId texture) override;
  PixelSize TextureSize(TextureId texture) const override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void SetClipRect(std::optional<PixelRect> clip) override { _clip = clip; }
  void EndFrame() override {}

 private:
  PixelSize _output;
  bool _recording = false;
  TextureId _nextId = 1;
  std::unordered_map<TextureId, PixelSize> _textures;
  std::optional<PixelRect> _clip;
  std::vector<DrawRecord> _draws;
};

}  // namespace kw
