#pragma once

namespace geo {

class DrawLineTool;
class Object;

// The drawing panel: six colour swatches, four widths, undo and clear, in a card of
// 1400 x 120 design units, bound to the tool. Each swatch and width is a toggle of one group;
// the first of each starts on.
Object& BuildDrawToolbar(Object& parent, DrawLineTool& tool);

}  // namespace geo
