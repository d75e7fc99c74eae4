# SPDX-License-Identifier: GPL-3.0-or-later
# Windows, the window registry and the controls.
target_sources(platform PRIVATE
    units.cpp units.h
    Color.cpp Color.h
    ControlSupport.cpp ControlSupport.h
    WindowBase.cpp WindowBase.h
    Window.cpp Window.h
    ResponseWindow.cpp ResponseWindow.h
    WindowRegistry.cpp WindowRegistry.h
    DrawingControl.cpp DrawingControl.h
    Rectangle.cpp Rectangle.h
    Line.cpp Line.h
    PictureButton.cpp PictureButton.h
    StaticText.cpp StaticText.h
    SingleLineEdit.cpp SingleLineEdit.h
    MultiLineEdit.cpp MultiLineEdit.h
    EditMask.cpp EditMask.h
    RadioButton.cpp RadioButton.h
    CheckBox.cpp CheckBox.h
    GroupBox.cpp GroupBox.h
    Picture.cpp Picture.h
    PictureHyperlink.cpp PictureHyperlink.h
    ProgressBar.cpp ProgressBar.h)
