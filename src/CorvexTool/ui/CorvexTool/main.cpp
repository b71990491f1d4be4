/*
 * Runs the program through a ShellStartup on main's stack, whose destructor releases whatever is
 * left.
 */
#include "ShellStartup.h"

int main(int argc, char *argv[])
{
    ShellStartup startup;
    return startup.run(argc, argv);
}
