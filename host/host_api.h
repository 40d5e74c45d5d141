// Symbols of the stand-in host library: seen by components built with hidden
// visibility, so that its classes' typeinfo and vtables stay one in a process.
#ifndef KSP_HOST_API_H
#define KSP_HOST_API_H

#define KSP_HOST_API __attribute__((visibility("default")))

#endif
