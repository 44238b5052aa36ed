/*
 * Defines the out-of-line virtual destructor of the file routines' link interface.
 */
#include "files/file_links.h"

namespace kv {

FileRoutineLinks::~FileRoutineLinks() = default;

}  // namespace kv
