#pragma once
#include <functional>

namespace engine {

// Runs slow work (decoding pictures and sounds) on one worker thread, in the
// order given. The work hands its result to the main thread itself, through
// platformTime().post.
void runInBackground(std::function<void()> work);

// Runs picture decodes on a small pool of worker threads: started in the
// order given, finished in any order. The work hands its result on itself.
void runOnPictureWorkers(std::function<void()> work);

// Blocks until every job given so far, on either, has finished. Tests call
// it and then platformTime().advance(0) to take the results on the main thread.
void waitForBackgroundWork();

}  // namespace engine
