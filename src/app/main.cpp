// Kestrova's entry point: the program started on its installation's folder.
#include "app/start.h"
#include "platform/folders.h"

int main(int argc, char** argv) { return kv::StartKestrova(argc, argv, kv::InstallFolder()); }
