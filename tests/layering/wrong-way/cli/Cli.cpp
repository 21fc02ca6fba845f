#include <QString>

#include "play/MainForm.h"
