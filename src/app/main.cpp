/*
 * Hands the command line to `RunInWindow` and returns its exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    return Quorvan::RunInWindow(argc, argv);
}
