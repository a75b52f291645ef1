// The numbers of the program's resources, shared by the resource script and the code.
#pragma once

#define IconId 1
#define LogoId 2
// The screen saver's settings box and its controls.
#define SettingsBoxId 3
#define DropsId 100
#define ZoomId 101
#define DropsLabelId 102
#define RangeLabelId 103
#define ZoomLabelId 104
