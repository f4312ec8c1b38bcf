#pragma once
// What a graphic draws with: its mapping to output pixels and a batch that merges consecutive
// triangles of one texture and blend into one device draw.
#include <optional>
#include <vector>

#include "platform/core/affine.h"
#include "platform/render/render_device.h"

namespace kw::ui {

class UIBatch {
 public:
  explicit UIBatch(RenderDevice& device) : _device(device) {}
  ~UIBatch() { Flush(); }
  UIBatch(const UIBatch&) = delete;
  UIBatch& operator=(const UIBatch&) = delete;

  RenderDevice& Device() const { return _device; }
  // Triangles as index triples into vertices, positions already in output pixels.
  void Add(TextureId texture, BlendMode blend, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  void SetClip(std::optional<PixelRect> clip);
  void Flush();

 private:
  RenderDevice& _device;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  TextureId _texture = kNoTexture;
  BlendMode _blend = BlendMode::Alpha;
  std::optional<PixelRect> _clip;
};

// The mapping of the element being drawn, and the batch to draw into.
struct UIDrawContext {
  UIBatch& batch;
  Affine2D localToScreen;  // element's local space (origin at its pivot) to output pixels
  float desaturation = 0;  // the active screen grade's, which the UI does not take: kept at 0
  // Output pixels per local unit, for sharp text.
  float PixelScale() const;
};

// A small mesh in an element's local space, turned into output pixels on Submit.
class UIMesh {
 public:
  void Clear() { _vertices.clear(); _indices.clear(); }
  bool Empty() const { return _indices.empty(); }
  // uv: normalised texture coordinates (y down).
  int AddVertex(Vector2 local, Vector2 uv, Color32 color);
  void AddTriangle(int a, int b, int c);
  // Corners bottom-left, top-left, top-right, bottom-right in local space; uv rect y down.
  void AddQuad(Rect local, Rect uv, Color32 color);
  void Submit(const UIDrawContext& ctx, TextureId texture, BlendMode blend = BlendMode::Alpha);
  // Recolours every vertex (for a second pass of the same shape).
  void SetColor(Color32 color);

 private:
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Vertex> _scratch;
};

}  // namespace kw::ui
