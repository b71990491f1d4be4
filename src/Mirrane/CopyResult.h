#pragma once

namespace Mirrane {

// Result codes of the copyers beside 0 and the SDK's own errors. They lie in the system's own range, above
// every SDK error number, so a row never shows an SDK text for something the SDK did not say.
enum CopyResult : int {
    CopyResultSuccess = 0,
    // The device holds no record of the group: no channel 0 to 127 answered the read, or the template
    // copyer was never read successfully (its clones then write nothing and report this or the read's error).
    CopyResultNotOffered = 8000,
};

} // namespace Mirrane
