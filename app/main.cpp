#include "platform/Runtime.h"

int main() {
    Platform::Runtime runtime({});
    runtime.Run(1);
    return runtime.ExitCode();
}
