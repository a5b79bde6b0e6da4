// Resource ids of the embedded committed packages (shared by packages.rc and the tests).
#pragma once
#define THEME_PACKAGE_A 101
#define THEME_PACKAGE_B 102
