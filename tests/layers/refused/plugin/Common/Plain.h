// Core header: includes nothing.
