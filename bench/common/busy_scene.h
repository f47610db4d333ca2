/*
 * Builds a fixed 800 x 480 stage and changes it by frame number, so runs that pass the same frames
 * get the same movements. Constructing a Scene writes one SVG file per process, makes a pool of
 * shapes and SVG pieces, and places many graphics that share that art. The stage owns the placed
 * objects, and Scene keeps plain pointers to some of them, which step() uses to move or alter them
 * between renders.
 */
#pragma once
// The busy escape-game screen that the render and present benchmarks share: ~300 shapes and
// SVG pieces, 20 text fields, two glows, and step() moves a few objects each frame.
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"

namespace eq::bench {

constexpr int kSvgPieces = 24;

inline const std::string& svgFile() {
  // A static local, so the file is written on the first call and later calls return the same path.
  // mkdtemp replaces the six X characters in place, which is why it gets the string's own buffer.
  static std::string file = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "eq_render_bench_XXXXXX").string();
    if (!mkdtemp(dir.data())) return std::string();
    std::string path = dir + "/props.svg";
    std::ofstream out(path);
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='480' viewBox='0 0 800 480'>\n"
        << "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#a86'/>"
        << "<stop offset='1' stop-color='#532'/></linearGradient></defs>\n";
    for (int i = 0; i < kSvgPieces; ++i) {
      int x = (i % 8) * 100, y = (i / 8) * 150;
      out << "<g id='p" << i << "'><rect x='" << x + 5 << "' y='" << y + 5 << "' width='60' height='80' rx='8' fill='url(#g)' stroke='#210' stroke-width='3'/>"
          << "<path d='M" << x + 10 << " " << y + 60 << " q25 -40 50 0 t50 0' fill='none' stroke='#fc6' stroke-width='4'/>"
          << "<circle cx='" << x + 35 << "' cy='" << y + 30 << "' r='12' fill='#8cf' opacity='0.8'/></g>\n";
    }
    out << "</svg>\n";
    return path;
  }();
  return file;
}

inline std::shared_ptr<const ShapeArt> shapeArt(int i) {
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive p;
  // The remainder wraps the colour step as i grows: for i = 12, 0xe4e4e4 becomes 0x050505 and the
  // fill is 0x254565.
  p.paint.fill = Color::rgb(0x204060 + (i * 0x131313) % 0xdfdfdf);
  p.paint.stroke = Color::rgb(0x101010);
  p.paint.strokeWidth = 2;
  switch (i % 4) {
    case 0: p.kind = ShapePrimitive::Kind::RoundRect, p.box = Rect::of(0, 0, 40, 30), p.radius = 6; break;
    case 1: p.kind = ShapePrimitive::Kind::Ellipse, p.box = Rect::of(0, 0, 36, 36); break;
    case 2:
      p.kind = ShapePrimitive::Kind::Path;
      p.pathData = "M0 20 C10 0 30 0 40 20 S70 40 40 40 Q20 50 0 20 Z";
      break;
    default:
      p.kind = ShapePrimitive::Kind::Rect, p.box = Rect::of(0, 0, 30, 40);
      p.paint.gradient = Gradient{Color::rgb(0xffeeaa), Color::rgb(0x886622), 90, false};
      break;
  }
  art->items.push_back(p);
  // One box serves all four kinds: it reaches 72 across and 52 down, which holds the path's
  // furthest control points (70 and 50) with some room for the stroke.
  art->bounds = Rect::of(-2, -2, 74, 54);
  return art;
}

struct Scene {
  Stage stage{800, 480, 30};
  std::vector<DisplayObject*> movers;
  DisplayObject* background = nullptr;
  DisplayObject* glowing = nullptr;
  TextField* clock = nullptr;
  DisplayObject* flier = nullptr;

  Scene() {
    // Room background: a big gradient and a full-size wall.
    auto bg = std::make_shared<ShapeArt>();
    ShapePrimitive wall;
    wall.kind = ShapePrimitive::Kind::Rect;
    wall.box = Rect::of(0, 0, 800, 480);
    wall.paint.gradient = Gradient{Color::rgb(0x334455), Color::rgb(0x112233), 90, false};
    bg->items.push_back(wall);
    bg->bounds = wall.box;
    background = stage.add(std::make_unique<Graphic>(bg));

    std::vector<std::shared_ptr<const ShapeArt>> shapes;
    for (int i = 0; i < 40; ++i) shapes.push_back(shapeArt(i));
    std::vector<std::shared_ptr<const SvgArt>> svgs;
    for (int i = 0; i < kSvgPieces; ++i) {
      auto a = std::make_shared<SvgArt>();
      a->file = svgFile();
      a->elementId = "p" + std::to_string(i);
      if (auto b = measureSvg(a->file, a->elementId); b.ok()) a->bounds = b.value();
      svgs.push_back(a);
    }
    // 200 shapes and 100 SVG props in a dozen containers (shelves, drawers, panels).
    for (int shelf = 0; shelf < 12; ++shelf) {
      auto* box = stage.add(std::make_unique<DisplayObject>());
      box->setPosition((shelf % 4) * 200.0, (shelf / 4) * 160.0);
      for (int k = 0; k < 25; ++k) {
        // Numbers the pieces 0 to 299 across the shelves. One in three is an SVG prop, giving 100
        // props and 200 shapes: shelf 7 with k = 3 is n = 178, which takes shape 18.
        int n = shelf * 25 + k;
        DisplayObject* piece;
        if (n % 3 == 2) {
          piece = box->add(std::make_unique<Graphic>(svgs[n % svgs.size()]));
          piece->setScaleX(0.6), piece->setScaleY(0.6);
        } else {
          piece = box->add(std::make_unique<Graphic>(shapes[n % shapes.size()]));
        }
        piece->setPosition((k % 5) * 36.0 + 3, (k / 5) * 30.0 + 2);
        // Of k = 0, 7, 14 and 21, only 7 and 14 really turn, by 15 and 30, since k % 3 is 0 for
        // the other two.
        if (k % 7 == 0) piece->setRotation(15.0 * (k % 3));
      }
    }
    TextStyle style;
    style.size = 15;
    style.color = Color::rgb(0xf0f0e0);
    for (int i = 0; i < 20; ++i) {
      style.wrap = i % 3 == 0;
      style.bold = i % 4 == 0;
      style.align = static_cast<TextAlign>(i % 3);
      auto* t = stage.add(std::make_unique<TextField>("Clue " + std::to_string(i) + ": the key is under the blue vase", style, 180, 40));
      t->setPosition((i % 4) * 200.0 + 10, (i / 4) * 95.0 + 5);
      if (i == 0) clock = t;
    }
    // Two glows: a hint hotspot that pulses, and a selected inventory item.
    GlowFilter glow;
    glow.color = Color::rgb(0xffee66);
    glow.blurX = glow.blurY = 12;
    glow.quality = 2;
    glowing = stage.add(std::make_unique<Graphic>(svgs[3]));
    glowing->setPosition(400, 300);
    glowing->setFilters({glow});
    auto* selected = stage.add(std::make_unique<Graphic>(shapes[5]));
    selected->setPosition(700, 420);
    // The pulsing object was given its own copy of the filter, so this changes only the selected
    // item's glow.
    glow.inner = true;
    selected->setFilters({glow});
    // A few things that move: a dragged item, two floaters, a blurred flight.
    for (int i = 0; i < 3; ++i) {
      DisplayObject* m = i == 1 ? static_cast<DisplayObject*>(stage.add(std::make_unique<Graphic>(svgs[i])))
                                : static_cast<DisplayObject*>(stage.add(std::make_unique<Graphic>(shapes[i + 7])));
      movers.push_back(m);
    }
    flier = stage.add(std::make_unique<Graphic>(shapes[9]));
    flier->setFilters({BlurFilter{8, 2, 1}});
  }

  // Positions come from the frame number, not from the last position, so skipped frames cause no
  // drift. The movers stay within x 100 to 700 and y 60 to 420.
  void step(int frame) {
    double t = frame * 0.05;
    for (size_t i = 0; i < movers.size(); ++i) {
      movers[i]->setPosition(400 + 300 * std::sin(t + i * 2.1), 240 + 180 * std::cos(t * 1.3 + i));
    }
    // Moves 13 a frame and jumps back at 600: frame 46 is at x = 698, frame 47 at x = 111.
    flier->setPosition(100 + std::fmod(frame * 13.0, 600), 60);
    if (frame % 2 == 0) {
      auto filters = glowing->filters();
      // Needs the GlowFilter that the constructor put first in the list. The alpha swings between
      // 0.2 and 1, and changes on even frames only.
      std::get<GlowFilter>(filters[0]).alpha = 0.6 + 0.4 * std::sin(t * 3);
      glowing->setFilters(filters);
    }
    // Once a second at the stage's 30 frames a second: frame 90 reads 597 s.
    if (frame % 30 == 0) clock->setText("Time left: " + std::to_string(600 - frame / 30) + " s");
  }
};

}  // namespace eq::bench
