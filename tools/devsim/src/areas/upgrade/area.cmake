# The boot-loader datagram format shared with the network utilities' U-Boot server.
devsim_area_link(OvrixUBootProtocol)
