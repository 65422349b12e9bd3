-- Fixture schema of the MariaDB test server; run as the fixture user. Two databases: vxtest, vxtest2.
use vxtest;
create table customers (id integer primary key, name varchar(40) not null, note varchar(40)) engine=InnoDB;
create table parent (x integer not null, y integer not null, p integer not null, q integer not null,
  label varchar(30), primary key (x, y), unique (p, q)) engine=InnoDB;
-- The first key lists its columns in another order than the table; both keys join the same tables.
create table child (id integer primary key, a integer, b integer, c integer, d integer,
  constraint fk_child_parent_xy foreign key (b, a) references parent (x, y),
  constraint fk_child_parent_pq foreign key (c, d) references parent (p, q)) engine=InnoDB;
create table `MixedCase` (`ColumnA` integer primary key, `columnB` varchar(10)) engine=InnoDB;
create table `Größe` (`Straße` varchar(40) primary key, `Länge` integer) engine=InnoDB;
create table `O'Brien` (id integer primary key, `O'Brien` varchar(20)) engine=InnoDB;
create table vx_values (id integer primary key, i16 smallint, i32 integer, i64 bigint,
  txt varchar(20), nul varchar(20)) engine=InnoDB;
create view customer_names as select id, name from customers;
delimiter //
create procedure add_customer(in p_id integer, in p_name varchar(40), out p_count integer)
begin
  insert into customers (id, name) values (p_id, p_name);
  select count(*) into p_count from customers;
end//
delimiter ;

insert into customers values (1, 'Alice', null), (2, 'Bob', '');
insert into parent values (1, 2, 3, 4, 'one'), (5, 6, 7, 8, 'two');
insert into child values (1, 2, 1, 3, 4), (2, 6, 5, 7, 8);
insert into `MixedCase` values (1, 'x');
insert into `Größe` values ('Übergrößenträger', 1);
insert into `O'Brien` values (1, 'O''Brien');
insert into vx_values values (1, 32767, 2147483647, 9223372036854775807, '', null),
  (2, -32768, -2147483648, -9223372036854775808, 'Grüße', 'x');

use vxtest2;
create table orders (id integer primary key, customer_id integer not null, amount numeric(10, 2),
  constraint fk_orders_customer foreign key (customer_id) references vxtest.customers (id)) engine=InnoDB;
insert into orders values (1, 1, 12.50);

-- Two databases whose names a LIKE pattern would confuse ("_" matches "x").
use a_b;
create table in_a_b (id integer primary key) engine=InnoDB;
use axb;
create table in_axb (id integer primary key) engine=InnoDB;
