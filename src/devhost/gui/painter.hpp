#pragma once

namespace devhost {

class Canvas;
class Gui;

/// Paints the visible frames over what the canvas shows. Its units are the pixels of the screen.
void paintGui(const Gui& gui, Canvas& canvas);

}  // namespace devhost
