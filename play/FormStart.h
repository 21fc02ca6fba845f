#pragma once

#include <memory>

#include "engine/GraphicsEx.h"
#include "play/Stage.h"

namespace pomarelle {

// What start-up may have made ahead of the play form (see TStageAhead): the
// stage for the screen and the back buffer. The form makes what is missing.
struct TFormStart {
    std::unique_ptr<TStage> Stage;
    std::unique_ptr<TGraphicsEx> BackBuffer;
};

} // namespace pomarelle
