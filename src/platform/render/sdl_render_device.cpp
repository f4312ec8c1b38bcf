/*
 * Draws textured and coloured triangles through an SDL renderer, with short cuts for upright
 * rectangles where quad blitting is switched on. DrawTriangles either records into the layer or
 * goes on to DrawNow, which picks BlitQuads, FillQuads or plain SDL geometry. Pixels reach a
 * target surface in two ways: renderer commands, which SDL may queue, and direct writes by
 * run-length blits, the grade and the layer. _queued notes that commands may be waiting, and
 * FlushQueued must run before a direct write to keep the draw order. A texture's argb copy is the
 * source for its mirrored copy and its cached run-length surfaces.
 */
#include "platform/render/sdl_render_device.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/render/sdl_layer.h"

namespace kw {

// DrawNow and BlitQuads cast Vertex arrays straight to SDL_Vertex, so a change to either layout
// has to stop the build here rather than draw garbage.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}

// Our images are R, G, B, A bytes; SDL_PIXELFORMAT_RGBA32 names that layout on any endianness.
SDL_Surface* WrapImage(const Image& image) {
  // The surface borrows the image's pixels: the image must outlive it, and SDL_FreeSurface leaves
  // them alone. The const_cast is there because SDL takes a plain void pointer; callers must only
  // read through the surface. Null when SDL fails.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Data()), image.Width(), image.Height(), 32,
                                            image.Pitch(), SDL_PIXELFORMAT_RGBA32);
}

// The image's pixels in the textures' layout, ARGB8888, rows as tight as the image's.
std::vector<uint8_t> ToArgb(const Image& image) {
  // Both formats take four bytes a pixel, so the image's pitch serves for source and result alike.
  std::vector<uint8_t> argb(static_cast<size_t>(image.Pitch()) * image.Height());
  SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch(),
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), image.Pitch());
  return argb;
}

// Tight rows of w pixels, each turned left for right.
std::vector<Uint32> MirroredRows(const Uint32* rows, int w, int h) {
  // Column x lands in column w - 1 - x: in a row of 4, pixel 0 goes to 3 and pixel 1 to 2.
  std::vector<Uint32> flipped(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) flipped[static_cast<size_t>(y) * w + (w - 1 - x)] = rows[static_cast<size_t>(y) * w + x];
  return flipped;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice() = default;
// Also runs after a derived destructor has already called DestroyRenderer; that second call finds
// the maps empty and the pointers null, and does nothing.
SdlRenderDevice::~SdlRenderDevice() { DestroyRenderer(); }

void SdlRenderDevice::Attach(SDL_Renderer* renderer) { _renderer = renderer; }

void SdlRenderDevice::FlushQueued() {
  // Without this, commands issued earlier would be carried out after the direct write that follows
  // and cover it. The flag spares a flush for each of many blits in a row.
  if (_queued) SDL_RenderFlush(_renderer);
  _queued = false;
}

void SdlRenderDevice::DestroyRenderer() {
  // Textures go before the renderer: SDL_DestroyRenderer frees the textures still belonging to it,
  // which would leave the handles kept here dangling.
  if (_layer && _layer->target) SDL_DestroyTexture(_layer->target);
  _layer.reset();
  for (auto& [id, tex] : _textures) {
    SDL_DestroyTexture(tex.texture);
    if (tex.mirrored) SDL_DestroyTexture(tex.mirrored);
    ForgetRuns(tex, nullptr);
  }
  _textures.clear();
  if (_white) SDL_DestroyTexture(_white);
  _white = nullptr;
  if (_renderer) SDL_DestroyRenderer(_renderer);
  _renderer = nullptr;
}

Image SdlRenderDevice::ReadPixels() const {
  PixelSize size = OutputSize();
  Image out(size.width, size.height);
  // Without a renderer the size is 0 x 0, and the empty image returns before SDL is asked for
  // anything.
  if (out.Empty() || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch()) != 0)
    return {};
  return out;
}

std::string SdlRenderDevice::RendererName() const {
  SDL_RendererInfo info{};
  if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "none";
  return info.name ? info.name : "unknown";
}

PixelSize SdlRenderDevice::OutputSize() const {
  int w = 0, h = 0;
  // Stays 0 x 0 without a renderer; RenderSystem::OutputSize takes a zero side as no size and uses
  // its default.
  if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {w, h};
}

TextureId SdlRenderDevice::CreateTexture(const Image& image, TextureFilter filter) {
  if (image.Empty()) return kNoTexture;
  // ARGB8888 is the layout both SDL's software blitters and GPU back-ends take without conversion.
  SDL_Texture* tex =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
  if (!tex) return kNoTexture;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  TextureId id = _nextId++;
  // The version starts at 0 and the upload below makes it 1, so a live texture does not match the
  // 0 that EndLayer notes for a missing one.
  _textures[id] = Texture{tex, image.Size(), {}, nullptr, {}, 0};
  UpdateTexture(id, image);
  return id;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const Image& image) {
  auto it = _textures.find(texture);
  // An unknown id or an image of another size is ignored without a report, and the old pixels
  // stay.
  if (it == _textures.end() || image.Size() != it->second.size) return;
  std::vector<uint8_t> argb = ToArgb(image);
  SDL_UpdateTexture(it->second.texture, nullptr, argb.data(), image.Pitch());
  ForgetRuns(it->second, nullptr);
  // EndLayer compares versions, so this is what makes a kept layer redraw when its draw calls are
  // the same but a texture's content is not.
  ++it->second.version;
  // The CPU copy is kept only for quad blitting; without it Runs and Mirrored return null. The
  // mirrored texture is dropped rather than rewritten, and Mirrored builds it again when next
  // asked.
  if (_blitQuads) {
    it->second.argb = std::move(argb);
    if (it->second.mirrored) SDL_DestroyTexture(it->second.mirrored);
    it->second.mirrored = nullptr;
  }
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const Image& pixels, PixelRect region) {
  auto it = _textures.find(texture);
  if (it == _textures.end() || pixels.Size() != PixelSize{region.width, region.height} || pixels.Empty()) return;
  Texture& t = it->second;
  // Checked before anything is written, since the memcpy below goes into argb with no bounds of
  // its own.
  if (region.x < 0 || region.y < 0 || region.xMax() > t.size.width || region.yMax() > t.size.height) return;
  const std::vector<uint8_t> argb = ToArgb(pixels);
  const SDL_Rect r{region.x, region.y, region.width, region.height};
  SDL_UpdateTexture(t.texture, &r, argb.data(), pixels.Pitch());
  ForgetRuns(t, &region);
  ++t.version;
  if (t.argb.empty()) return;
  const int w = t.size.width;
  auto* whole = reinterpret_cast<Uint32*>(t.argb.data());
  const auto* rows = reinterpret_cast<const Uint32*>(argb.data());
  for (int y = 0; y < region.height; ++y)
    std::memcpy(whole + static_cast<size_t>(region.y + y) * w + region.x, rows + static_cast<size_t>(y) * region.width,
                static_cast<size_t>(region.width) * 4);
  if (!t.mirrored) return;
  const std::vector<Uint32> flipped = MirroredRows(rows, region.width, region.height);
  // The region's right edge becomes its left edge in the mirrored copy: in a texture 100 wide,
  // columns 10 to 29 are written to 70 to 89.
  const SDL_Rect m{w - region.xMax(), region.y, region.width, region.height};
  SDL_UpdateTexture(t.mirrored, &m, flipped.data(), region.width * 4);
}

SDL_Texture* SdlRenderDevice::Mirrored(Texture& t) {
  // Built on first use and kept with the texture. Null means there is no CPU copy or SDL could not
  // create the texture; BlitQuads then falls back to SDL's own flip.
  if (t.mirrored || t.argb.empty()) return t.mirrored;
  const int w = t.size.width, h = t.size.height;
  const std::vector<Uint32> flipped = MirroredRows(reinterpret_cast<const Uint32*>(t.argb.data()), w, h);
  t.mirrored = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t.mirrored) return nullptr;
  SDL_UpdateTexture(t.mirrored, nullptr, flipped.data(), w * 4);
  SDL_ScaleMode mode;
  SDL_GetTextureScaleMode(t.texture, &mode);
  // The copy must filter like the original, or a sprite would change its look when it turns round.
  // The blend mode is not set here, since it changes per draw.
  SDL_SetTextureScaleMode(t.mirrored, mode);
  return t.mirrored;
}

// The texture stays owned by the device. A full UpdateTexture destroys the mirrored copy, so the
// mirrored handle must not be kept across one.
SDL_Texture* SdlRenderDevice::NativeTexture(TextureId texture, bool mirrored) {
  auto it = _textures.find(texture);
  if (it == _textures.end()) return nullptr;
  return mirrored ? Mirrored(it->second) : it->second.texture;
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
  auto it = _textures.find(texture);
  if (it == _textures.end()) return;
  SDL_DestroyTexture(it->second.texture);
  if (it->second.mirrored) SDL_DestroyTexture(it->second.mirrored);
  ForgetRuns(it->second, nullptr);
  _textures.erase(it);
}

PixelSize SdlRenderDevice::TextureSize(TextureId texture) const {
  auto it = _textures.find(texture);
  return it == _textures.end() ? PixelSize{} : it->second.size;
}

void SdlRenderDevice::BeginFrame(Color clear) {
  _stats = {};
  _layerReused = false;
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderClear(_renderer);
  _clip.reset();
  // The clear may itself be waiting in SDL's queue: if the frame's first draw is a direct blit, it
  // has to be flushed first or it would wipe that blit.
  _queued = true;
}

void SdlRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                    BlendMode blend) {
  if (vertices.empty()) return;
  if (_layer && _layer->recording) {
    // The vertices and indices are copied because the spans belong to the caller and the draw is
    // replayed only in EndLayer. Statistics are counted in DrawNow, so a recorded draw counts when
    // it is replayed, and a layer shown again unchanged adds nothing.
    _layer->draws.push_back({texture, blend, _layer->clip, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    return;
  }
  DrawNow(texture, vertices, indices, blend);
}

void SdlRenderDevice::DrawNow(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend) {
  SDL_Texture* tex = nullptr;
  Texture* entry = nullptr;
  if (texture != kNoTexture) {
    auto it = _textures.find(texture);
    // An id that was destroyed or never given out draws nothing and is not counted.
    if (it == _textures.end()) return;
    entry = &it->second;
    tex = it->second.texture;
    // SDL keeps the blend mode on the texture, not on the draw, so it is set anew each time; the
    // same texture may be drawn with another mode next.
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
  } else {
    // Plain colour goes through a white texel: SDL's software renderer blends untextured
    // geometry wrongly in its multiply mode, and one path keeps the back-ends alike.
    if (!_white) {
      // Made on first need and kept until DestroyRenderer. With one texel and nearest filtering,
      // the texture coordinates of untextured vertices do not matter.
      _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
      Uint32 px = 0xFFFFFFFF;
      SDL_UpdateTexture(_white, nullptr, &px, 4);
      SDL_SetTextureScaleMode(_white, SDL_ScaleModeNearest);
    }
    tex = _white;
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
  }
  int count = static_cast<int>(indices.empty() ? vertices.size() / 3 * 3 : indices.size());
  // Counted before a path is chosen, so the figures are the same whether the quads are blitted,
  // filled or drawn as triangles.
  _stats.drawCalls++;
  _stats.triangles += count / 3;
  // A multiple of six only makes quads possible: BlitQuads tests each group and sends the ones
  // that do not fit to SDL as geometry.
  if (_blitQuads && entry && !indices.empty() && indices.size() % 6 == 0) {
    BlitQuads(*entry, vertices, indices, blend);
    return;
  }
  // FillQuads checks the whole batch before it draws, so after false nothing has been drawn and
  // the triangles below can take all of it.
  if (_blitQuads && !entry && FillQuads(vertices, indices, blend)) return;
  _queued = true;
  SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     indices.empty() ? 0 : count);
}

namespace {

// The quad a, b, c, a, c, d whose corners and texture coordinates are both axis-aligned
// rectangles with one colour: what a sprite that is not turned draws.
// The pixels a rectangle covers: its edges are rounded, never its size, so neighbouring quads
// (tiles, a panel's nine slices, the fills beside them) meet without a gap or an overlap at any scale.
SDL_Rect RoundedEdges(float left, float top, float right, float bottom) {
  // Two quads sharing the edge 20.6 both round it to 21: one from 10.4 to 20.6 covers 10 to 21, 11
  // wide, and its neighbour up to 30.8 covers 21 to 31, 10 wide.
  const auto x0 = std::lround(left), x1 = std::lround(right), y0 = std::lround(top), y1 = std::lround(bottom);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Tests the six indices at q and works out source texels, target pixels, flip and colour. On false
// the out parameters may be partly written and must not be used. Coordinates are compared exactly:
// a quad turned even slightly fails and stays geometry.
bool AsBlit(std::span<const Vertex> v, const int* q, int texW, int texH, SDL_Rect& src, SDL_Rect& dst,
            SDL_RendererFlip& flip, Color32& color) {
  // Only the index pattern a, b, c, a, c, d is taken; the same two triangles listed in another
  // order are drawn as geometry.
  if (q[3] != q[0] || q[4] != q[2]) return false;
  const Vertex* pb = &v[static_cast<size_t>(q[1])];
  const Vertex* pd = &v[static_cast<size_t>(q[5])];
  const Vertex &a = v[static_cast<size_t>(q[0])], &c = v[static_cast<size_t>(q[2])];
  // The same quad wound the other way round (the UI's: up the left edge first).
  if (a.position.x == pb->position.x && a.position.y != pb->position.y) std::swap(pb, pd);
  const Vertex &b = *pb, &d = *pd;
  if (a.position.y != b.position.y || b.position.x != c.position.x || c.position.y != d.position.y ||
      d.position.x != a.position.x)
    return false;
  if (a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y || d.uv.x != a.uv.x) return false;
  if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
  float dx = b.position.x - a.position.x, dy = d.position.y - a.position.y;
  float du = b.uv.x - a.uv.x, dv = d.uv.y - a.uv.y;
  // A side of zero length has no direction to compare for the flip, and a zero height or width
  // would divide by zero in resample.
  if (dx == 0 || dy == 0 || du == 0 || dv == 0) return false;
  int f = SDL_FLIP_NONE;
  // Flipped when position and texture run in opposite directions, such as x rising from a to b
  // while u falls.
  if ((dx > 0) != (du > 0)) f |= SDL_FLIP_HORIZONTAL;
  if ((dy > 0) != (dv > 0)) f |= SDL_FLIP_VERTICAL;
  flip = static_cast<SDL_RendererFlip>(f);
  const float u0f = std::min(a.uv.x, b.uv.x) * texW, u1f = std::max(a.uv.x, b.uv.x) * texW;
  const float v0f = std::min(a.uv.y, d.uv.y) * texH, v1f = std::max(a.uv.y, d.uv.y) * texH;
  auto u0 = std::lround(u0f), u1 = std::lround(u1f), v0 = std::lround(v0f), v1 = std::lround(v1f);
  src = {static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0), static_cast<int>(v1 - v0)};
  const float left = std::min(a.position.x, b.position.x), right = std::max(a.position.x, b.position.x);
  const float top = std::min(a.position.y, d.position.y), bottom = std::max(a.position.y, d.position.y);
  dst = RoundedEdges(left, top, right, bottom);
  // Art painted for the screen's scale is within a pixel of its region's size: draw it 1:1, since
  // a one-pixel stretch costs SDL a whole scaling pass. Where the rounded edges make the rectangle
  // a pixel wider or narrower than the region, take the texels under its pixels instead (one more
  // or one fewer; the atlas repeats its pictures' edges around them).
  auto resample = [](int& at, int& length, int want, float t0, float t1, float p0, float p1, float first,
                     float last, bool flipped, int limit) {
    // Example: texels 64 to 96 drawn from 10.4 to 42.6 round to pixels 10 to 43, 33 wide for 32
    // texels. perPixel is 32 / 32.2, about 0.994, start is 64 - 0.4 x 0.994 = 63.6, rounded to 64,
    // and 33 texels are taken from there. When flipped, the first texel lies under the last pixel,
    // so the offset is measured from the right edge. The clamp keeps the span inside the texture.
    if (length == want) return;
    const float perPixel = (t1 - t0) / (p1 - p0);
    const float start = t0 + (flipped ? p1 - last : first - p0) * perPixel;
    at = std::clamp(static_cast<int>(std::lround(start)), 0, std::max(0, limit - want));
    length = want;
  };
  // Both axes have to be near 1:1, as a stretch along either one brings the scaling pass back.
  if (std::fabs(right - left - src.w) <= 1.0f && std::fabs(bottom - top - src.h) <= 1.0f) {
    resample(src.x, src.w, dst.w, u0f, u1f, left, right, static_cast<float>(dst.x), static_cast<float>(dst.x + dst.w),
             f & SDL_FLIP_HORIZONTAL, texW);
    resample(src.y, src.h, dst.h, v0f, v1f, top, bottom, static_cast<float>(dst.y), static_cast<float>(dst.y + dst.h),
             f & SDL_FLIP_VERTICAL, texH);
  }
  color = a.color;
  // A sliver that rounds to no pixels or no texels is refused here and left to the triangle path.
  return dst.w > 0 && dst.h > 0 && src.w > 0 && src.h > 0;
}

}  // namespace

namespace {

uint64_t RunsKey(const SDL_Rect& r, bool mirrored) {
  // From the top: 16 bits each of x, y and w, 15 of h, then the mirror bit. A height of 32768 or
  // more would spill into the width's bits. ForgetRuns takes the key apart again, so the two must
  // change together.
  return (uint64_t(uint16_t(r.x)) << 48) | (uint64_t(uint16_t(r.y)) << 32) | (uint64_t(uint16_t(r.w)) << 16) |
         (uint64_t(uint16_t(r.h)) << 1) | (mirrored ? 1u : 0u);
}

}  // namespace

SDL_Surface* SdlRenderDevice::Runs(Texture& t, const SDL_Rect& src, bool mirrored) {
  // The rectangle must lie inside the texture, as the copy below reads argb unchecked. On null the
  // caller draws through the renderer instead.
  if (t.argb.empty() || src.x < 0 || src.y < 0 || src.x + src.w > t.size.width || src.y + src.h > t.size.height)
    return nullptr;
  const uint64_t key = RunsKey(src, mirrored);
  if (auto it = t.runs.find(key); it != t.runs.end()) return it->second;
  SDL_Surface* runs = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!runs) return nullptr;
  const auto* from = reinterpret_cast<const Uint32*>(t.argb.data());
  for (int y = 0; y < src.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(runs->pixels) + static_cast<size_t>(y) * runs->pitch);
    const Uint32* in = from + static_cast<size_t>(src.y + y) * t.size.width + src.x;
    if (mirrored) {
      for (int x = 0; x < src.w; ++x) row[x] = in[src.w - 1 - x];
    } else {
      std::memcpy(row, in, static_cast<size_t>(src.w) * 4);
    }
  }
  SDL_SetSurfaceBlendMode(runs, SDL_BLENDMODE_BLEND);
  // SDL encodes the runs on a later blit, so the pixels must be complete by now. The surface
  // belongs to t.runs and is freed by ForgetRuns; callers must not free it.
  SDL_SetSurfaceRLE(runs, 1);
  t.runs[key] = runs;
  return runs;
}

void SdlRenderDevice::ForgetRuns(Texture& t, const PixelRect* region) {
  for (auto it = t.runs.begin(); it != t.runs.end();) {
    // No region means the whole texture changed or is going away, so every cached surface goes.
    bool stale = region == nullptr;
    if (!stale) {
      const int x = static_cast<int>(uint16_t(it->first >> 48)), y = static_cast<int>(uint16_t(it->first >> 32));
      const int w = static_cast<int>(uint16_t(it->first >> 16)), h = static_cast<int>(uint16_t(it->first >> 1) & 0x7FFF);
      const bool mirrored = it->first & 1;
      // A mirrored region was cut from the page's own columns w - x - width onward.
      const int px = mirrored ? t.size.width - x - w : x;
      stale = px < region->xMax() && region->x < px + w && y < region->yMax() && region->y < y + h;
    }
    if (stale) {
      // The map holds plain pointers, so the surface is freed before its entry is erased; erase
      // gives the next entry to go on with.
      SDL_FreeSurface(it->second);
      it = t.runs.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlRenderDevice::FillQuads(std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) {
  // Plain rectangles of one colour (grades, flat panels) are filled, not rasterised as
  // triangles; only for the blends SDL fills exactly like it blends a texel.
  if (indices.empty() || indices.size() % 6 != 0 || (blend != BlendMode::Multiply && blend != BlendMode::Additive))
    return false;
  std::vector<SDL_Rect> rects;
  Color32 color;
  for (size_t i = 0; i < indices.size(); i += 6) {
    const int* q = indices.data() + i;
    if (q[3] != q[0] || q[4] != q[2]) return false;
    const Vertex &a = vertices[static_cast<size_t>(q[0])], &b = vertices[static_cast<size_t>(q[1])],
                 &c = vertices[static_cast<size_t>(q[2])], &d = vertices[static_cast<size_t>(q[5])];
    if (a.position.y != b.position.y || b.position.x != c.position.x || c.position.y != d.position.y ||
        d.position.x != a.position.x)
      return false;
    // One fill call has one draw colour, so a batch whose quads differ in colour is refused as a
    // whole.
    if (!(a.color == b.color && a.color == c.color && a.color == d.color) || (i > 0 && !(a.color == color))) return false;
    color = a.color;
    rects.push_back(RoundedEdges(std::min(a.position.x, b.position.x), std::min(a.position.y, d.position.y),
                                 std::max(a.position.x, b.position.x), std::max(a.position.y, d.position.y)));
  }
  // As a texel would: additive light scaled by its alpha, a multiply ignoring it.
  if (blend == BlendMode::Additive)
    color = {static_cast<uint8_t>(color.r * color.a / 255), static_cast<uint8_t>(color.g * color.a / 255),
             static_cast<uint8_t>(color.b * color.a / 255), 255};
  SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, 255);
  SDL_RenderFillRects(_renderer, rects.data(), static_cast<int>(rects.size()));
  _queued = true;
  return true;
}

void SdlRenderDevice::BlitQuads(Texture& entry, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
  SDL_Texture* tex = entry.texture;
  const int texW = entry.size.width, texH = entry.size.height;
  // Quads that cannot be blitted gather from here until one that can comes along, and are drawn
  // before it to keep the order. If quad 0 blits, 1 and 2 are turned and 3 blits, indices 6 to 17
  // go out as geometry just before quad 3.
  size_t pending = 0;  // start of the quads not yet drawn as geometry
  auto flushGeometry = [&](size_t end) {
    if (end > pending) {
      SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                         static_cast<int>(vertices.size()), indices.data() + pending, static_cast<int>(end - pending));
      _queued = true;
    }
  };
  bool clipSet = false;
  for (size_t i = 0; i < indices.size(); i += 6) {
    SDL_Rect src, dst;
    SDL_RendererFlip flip;
    Color32 color;
    if (!AsBlit(vertices, indices.data() + i, texW, texH, src, dst, flip, color)) continue;
    flushGeometry(i);
    pending = i + 6;
    // A plain 1:1 blend, what nearly every sprite drawn at the screen's scale is, goes straight
    // into the target as a run-length blit: transparent runs skipped, opaque runs copied, only
    // the edges blended, several times faster than SDL's per-pixel blend of the whole rectangle.
    if (_target && blend == BlendMode::Alpha && color == Color32(255, 255, 255, 255) && src.w == dst.w &&
        src.h == dst.h && (flip == SDL_FLIP_NONE || flip == SDL_FLIP_HORIZONTAL)) {
      if (SDL_Surface* runs = Runs(entry, src, flip == SDL_FLIP_HORIZONTAL)) {
        FlushQueued();
        if (!clipSet) {
          SDL_Rect clip{};
          if (_clip) clip = {_clip->x, _clip->y, std::max(0, _clip->width), std::max(0, _clip->height)};
          // A direct blit obeys the surface's own clip, not the renderer's. _clip cannot change
          // during this loop, so setting it once per call is enough.
          SDL_SetClipRect(_target, _clip ? &clip : nullptr);
          clipSet = true;
        }
        SDL_BlitSurface(runs, nullptr, _target, &dst);
        continue;
      }
    }
    SDL_Texture* from = tex;
    // A left-right mirror is a plain blit from the mirrored copy; SDL's own flip is slow here.
    if (flip == SDL_FLIP_HORIZONTAL) {
      if (SDL_Texture* m = Mirrored(entry)) {
        from = m;
        // The same texels counted from the other side: in a texture 256 wide, x 64 with width 32
        // becomes 256 - 64 - 32 = 160.
        src.x = texW - src.x - src.w;
        flip = SDL_FLIP_NONE;
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(tex, &mode);
        // DrawNow set the blend mode on the original only, so the mirrored copy takes it over
        // here.
        SDL_SetTextureBlendMode(m, mode);
      }
    }
    SDL_SetTextureColorMod(from, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(from, color.a);
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(_renderer, from, &src, &dst);
    else SDL_RenderCopyEx(_renderer, from, &src, &dst, 0, nullptr, flip);
    _queued = true;
  }
  flushGeometry(indices.size());
  // Modulation stays on a texture until it is set again, so both copies go back to neutral for the
  // next user, including one that got the handle from NativeTexture.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  if (entry.mirrored) {
    SDL_SetTextureColorMod(entry.mirrored, 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.mirrored, 255);
  }
}

void SdlRenderDevice::SetClipRect(std::optional<PixelRect> clip) {
  if (_layer && _layer->recording) {
    // While recording, the clip is only noted and stored with each draw; the renderer's clip is
    // left alone until EndLayer replays or shows the layer.
    _layer->clip = clip;
    return;
  }
  ApplyClip(clip);
}

void SdlRenderDevice::ApplyClip(std::optional<PixelRect> clip) {
  _clip = clip;
  if (!clip) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // A negative size counts as zero, an empty clip that hides every draw; that is not the same as
  // nullopt, which lifts the limit.
  SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
  SDL_RenderSetClipRect(_renderer, &r);
}

bool SdlRenderDevice::ApplyGrade(const GradePass& pass) {
  // A window's surface is often RGB888: the same bytes, its alpha unused.
  if (!_target || (_target->format->format != SDL_PIXELFORMAT_ARGB8888 && _target->format->format != SDL_PIXELFORMAT_RGB888))
    return false;
  FlushQueued();
  // Each channel: c = min(255, c x mul / 255 + add), rounded down as SDL's own multiply and add
  // passes round; then, where shaded, c = (c x (256 - s) + shade x s + 128) / 256 with s the
  // shade's share out of 256. Alpha is kept. Memory order of ARGB8888: B, G, R, A.
  const int mul[3] = {pass.multiply.B8(), pass.multiply.G8(), pass.multiply.R8()};
  const int add[3] = {pass.add.B8(), pass.add.G8(), pass.add.R8()};
  const int shadeC[3] = {pass.shadeColor.B8(), pass.shadeColor.G8(), pass.shadeColor.R8()};
  // Scaled so that a full shade of 255 at amount 1 gives a share of exactly 256: amount is 257,
  // and (255 x 257 + 128) >> 8 = 256, which leaves nothing of the old colour. A map value of 128
  // gives 129.
  const int amount = pass.shade ? static_cast<int>(std::lround(Mathf::Clamp01(pass.shadeAmount) * 256 * 256 / 255)) : 0;
  std::array<uint16_t, 256> share;
  for (int t = 0; t < 256; ++t) share[static_cast<size_t>(t)] = static_cast<uint16_t>((t * amount + 128) >> 8);
  // One table per channel holds multiply and add for all 256 inputs, so the scalar path does a
  // lookup instead of a division per pixel.
  std::array<std::array<uint8_t, 256>, 3> tone;
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 256; ++v)
      tone[static_cast<size_t>(c)][static_cast<size_t>(v)] = static_cast<uint8_t>(std::min(255, v * mul[c] / 255 + add[c]));
  auto gradeOne = [&](Uint32 p, int t) {
    int ch[3] = {tone[0][p & 0xFF], tone[1][(p >> 8) & 0xFF], tone[2][(p >> 16) & 0xFF]};
    if (t) {
      const int s = share[static_cast<size_t>(t)];
      for (int c = 0; c < 3; ++c) ch[c] = (ch[c] * (256 - s) + shadeC[c] * s + 128) >> 8;
    }
    return (p & 0xFF000000u) | (Uint32(ch[2]) << 16) | (Uint32(ch[1]) << 8) | Uint32(ch[0]);
  };
  SDL_LockSurface(_target);
  const int w = _target->w, h = _target->h;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes; x / 255 as (x + 1 + (x >> 8)) >> 8, exact here.
  const __m128i zero = _mm_setzero_si128();
  const __m128i mulv = _mm_setr_epi16(short(mul[0]), short(mul[1]), short(mul[2]), 255, short(mul[0]), short(mul[1]),
                                      short(mul[2]), 255);
  const __m128i addv = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), 0, short(add[0]), short(add[1]),
                                      short(add[2]), 0);
  const __m128i shadev = _mm_setr_epi16(short(shadeC[0]), short(shadeC[1]), short(shadeC[2]), 0, short(shadeC[0]),
                                        short(shadeC[1]), short(shadeC[2]), 0);
  const __m128i one = _mm_set1_epi16(1), full = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
  const __m128i max = _mm_set1_epi16(255), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto toneOf = [&](__m128i v) {
    const __m128i x = _mm_mullo_epi16(v, mulv);
    // The largest product, 255 x 255 = 65025, plus 1 and 254 still fits 16 unsigned bits, which is
    // why the shifts must be the logical ones.
    return _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8), addv), max);
  };
  auto shadeOf = [&](__m128i v, int s0, int s1) {
    const __m128i sv = _mm_setr_epi16(short(s0), short(s0), short(s0), short(s0), short(s1), short(s1), short(s1), short(s1));
    const __m128i kept = _mm_mullo_epi16(v, _mm_sub_epi16(full, sv)), gained = _mm_mullo_epi16(shadev, sv);
    // The two weights add up to 256, so the sum is at most 255 x 256 + 128 = 65408 and does not
    // overflow the lane.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kept, gained), half), 8);
  };
#endif
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(_target->pixels) + static_cast<size_t>(y) * _target->pitch);
    // The map has no padding between rows, so it steps by the width where the surface steps by its
    // pitch; it must hold w x h bytes.
    const uint8_t* shade = pass.shade ? pass.shade + static_cast<size_t>(y) * w : nullptr;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= w; x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = toneOf(_mm_unpacklo_epi8(px, zero)), hi = toneOf(_mm_unpackhi_epi8(px, zero));
      if (shade) {
        const uint8_t* t = shade + x;
        // Four zero shades leave the colours as they are, so the blend is skipped across the
        // unshaded part of the picture.
        if (t[0] | t[1] | t[2] | t[3]) {
          lo = shadeOf(lo, share[t[0]], share[t[1]]);
          hi = shadeOf(hi, share[t[2]], share[t[3]]);
        }
      }
      // The alpha lanes went through the same sums as the colours; their result is thrown away and
      // the original alpha put back.
      const __m128i out = _mm_or_si128(_mm_andnot_si128(alpha, _mm_packus_epi16(lo, hi)), _mm_and_si128(px, alpha));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
    }
#endif
    // Finishes the last one to three pixels of a row, or the whole row without SSE2; both ways
    // must give the same result, or a seam would show at the right edge.
    for (; x < w; ++x) row[x] = gradeOne(row[x], shade ? shade[x] : 0);
  }
  SDL_UnlockSurface(_target);
  return true;
}

void SdlRenderDevice::EndFrame() {
  // Without a window the flush is what brings the queued draws into the surface, so that PixelAt
  // and Snapshot can see them.
  if (_present) SDL_RenderPresent(_renderer);
  else SDL_RenderFlush(_renderer);
  _queued = false;
}

// --- surface ---

SdlSurfaceDevice::SdlSurfaceDevice(PixelSize size) {
  // A size of zero or less becomes one pixel, since the renderer needs a surface with something in
  // it.
  _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) throw std::runtime_error(std::string("cannot create a render surface: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!renderer) {
    // The destructor does not run when a constructor throws, so the surface is freed by hand here.
    SDL_FreeSurface(_surface);
    throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
  }
  Attach(renderer);
  // SDL's software triangles are slow per pixel; sprites that are not turned go as blits.
  SetBlitQuads(true);
  SetTargetSurface(_surface);
}

SdlSurfaceDevice::~SdlSurfaceDevice() {
  // The renderer draws into the surface, so it has to be gone before the surface is freed; the
  // base destructor would come too late.
  DestroyRenderer();
  SDL_FreeSurface(_surface);
}

Color32 SdlSurfaceDevice::PixelAt(int x, int y) const {
  // Outside the surface the answer is transparent black. Inside, the memory is read as it stands,
  // without draws still queued before EndFrame.
  if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
  auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch;
  Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, _surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

Image SdlSurfaceDevice::Snapshot() const {
  // A copy of its own, in the images' byte order; it stays valid after the device is gone.
  Image out(_surface->w, _surface->h);
  SDL_ConvertPixels(_surface->w, _surface->h, _surface->format->format, _surface->pixels, _surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch());
  return out;
}

bool SdlSurfaceDevice::WritePng(const std::string& path, std::string* error) const {
  // The namespace is needed: a bare WritePng would find this member and not the free function.
  return kw::WritePng(Snapshot(), path, error);
}

Image ImageFromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  // A converted copy is made and freed here; the caller keeps the surface passed in. Null or a
  // failed conversion gives an empty image.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.Data() + static_cast<size_t>(y) * out.Pitch(),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(out.Pitch()));
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  if (image.Empty()) {
    if (error) *error = "empty image";
    return false;
  }
  SDL_Surface* surface = WrapImage(image);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  if (rc != 0 && error) *error = IMG_GetError();
  // Frees only the wrapper; the pixels still belong to image. It is reached whether or not the
  // save worked.
  SDL_FreeSurface(surface);
  return rc == 0;
}

}  // namespace kw
