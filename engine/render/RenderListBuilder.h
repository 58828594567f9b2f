#pragma once
// Turns the current world into the frame's render list, back to front:
//   1. the scene: renderers (sprites, lines, particles) not under a screen-space canvas, sorted by
//      sortingLayer, sortingOrder, then creation order, seen through Camera::main() (none: no scene);
//   2. the UI, in CollectUiDrawOrder's paint order. A renderer that lives under a screen-space canvas
//      draws in canvas pixels and takes its place in that canvas's paint order: after the graphics
//      that come before it in the tree (ties among such renderers by sortingLayer and sortingOrder).
// Images become quads (a Filled image cropped from the right, flat colour without a sprite, Sliced
// drawn stretched), labels become text commands; alpha is the colour's times the opacity groups'.
// Nothing is drawn for a fully transparent item or a rectangle without area. A UiMaterial on an
// image's object gives the quad its "_FadeAmount" and "_Progress".
// The output's command vector is reused: a steady scene allocates nothing per frame.
#include <functional>

#include "engine/render/RenderList.h"

namespace engine {

void BuildRenderList(RenderList& out);

// Work only a picture needs (a display that reads the game ahead): called at the start of every
// BuildRenderList, in the order added; a frame nobody draws (headless play) does none of it. One
// added during the calls is first called at the next picture; one removed is not called again.
int AddBeforePicture(std::function<void()> fn);
void RemoveBeforePicture(int id);

}  // namespace engine
