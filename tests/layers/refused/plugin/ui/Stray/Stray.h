// A ui/ folder without a place in the order: refused.
