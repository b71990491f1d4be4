devsim_area_link(QuarnWire)
