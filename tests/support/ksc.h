// Korean text for tests: UTF-8 literals in, KS C 5601 (CP949) bytes out.
#ifndef KSP_TESTS_SUPPORT_KSC_H
#define KSP_TESTS_SUPPORT_KSC_H

#include <initializer_list>
#include <string>

namespace ksptest {

// UTF-8 -> CP949 bytes. Fails the running test on text CP949 cannot hold.
std::string ksc(const std::string &utf8);
// CP949 bytes -> UTF-8, for messages of failing tests.
std::string utf8(const std::string &ksc);

// Bytes as lower-case hex pairs ("b0 a1"), for readable assertion messages.
std::string hex(const std::string &bytes);
// A byte string from byte values ({0x94, 0xA3, 'a'}).
std::string bytes(std::initializer_list<int> values);

} // namespace ksptest

#endif
