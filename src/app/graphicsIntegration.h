#pragma once

// Before the application object: tells Qt's X11 integration not to load an
// OpenGL driver, which a program that draws nothing with OpenGL does not
// need (the software driver alone takes some 40 MB). A value the user has
// set is left alone.
void skipUnusedOpenGl();

// Before Qt reads a picture with its own PNG reader, it asks every image
// format plugin whether it reads the file, loading each of them (GIF, ICO,
// JPEG, SVG with its libraries) on the way: a good part of what a start pays
// beyond drawing its window, though every picture of the first window is a
// PNG. Holding hides Qt's plugin folders until released; the style, the
// platform and its input plugins are loaded by then. Release once the first
// frame is drawn, and before anything may show a picture of another format.
// Both may be called any number of times; only the first hold counts.
void holdImageFormatPlugins();
void releaseImageFormatPlugins();
