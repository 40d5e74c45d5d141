// Main job: checks the words of a text file with the spell-checker service on
// a profile's dictionaries. The service is not built yet.
#include <cstdio>

int main(int argc, char **argv)
{
    std::printf("kspcheck: the spell-checker service is not built yet (%s)\n",
                argc > 1 ? argv[1] : "no input");
    return 0;
}
