#pragma once

#include <QIcon>

// The program's own icon, for its windows and the child windows of the screens.
QIcon ProgramIcon();
