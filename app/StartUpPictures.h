#pragma once

namespace pomarelle {

// Starts inflating, on a worker thread, the pictures and layouts the play
// window decodes for its first frame, so that this overlaps the toolkit's
// start-up instead of following it. A name missing from the list is only
// decoded later, as without the prefetch; the pixels are the same either way.
void PrefetchStartUpPictures();

// Frees what was inflated ahead once the first frame is composed.
void ReleaseStartUpPictures();

} // namespace pomarelle
