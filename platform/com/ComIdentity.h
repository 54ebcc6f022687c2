#pragma once
// The identity under which the library Kennel serves its one class: the
// program binds to these identifiers early.

namespace com {

inline constexpr const char* kTypeLibraryName = "Kennel";
inline constexpr const char* kTypeLibraryId = "{27FBA8B9-BC56-4D91-9557-F77E64375D31}";
inline constexpr const char* kTypeLibraryVersion = "1.0";

inline constexpr const char* kClassName = "Woofinch";
inline constexpr const char* kClassId = "{B9D4EAEF-71DA-4049-9B45-2B49A48B7409}";

// The class's default interface, dual.
inline constexpr const char* kInterfaceName = "_Woofinch";
inline constexpr const char* kInterfaceId = "{6D003AE8-95D9-41B6-9F7C-C727D4ADBAA6}";

}  // namespace com
